#pragma once
// SDK layer of the video ad network: adverts by placement, shown with a result callback.
// Initialising the network starts loading the default placement; a named placement starts
// loading the first time it is asked about after that, and each placement reloads after it
// was shown. The default placement can be closed at once; named placements run a countdown
// (they serve rewarded videos) and report Skipped when closed before its end.
#include "host/ads/AdSandbox.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace host::videoads {

enum class ShowResult { Failed, Skipped, Finished };

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

class Advertisement {
public:
    explicit Advertisement(AdSandbox& sandbox);
    ~Advertisement();
    static Advertisement& of(AdSandbox& sandbox);

    bool isSupported() const;
    bool isInitialized() const { return m_initialized; }
    void initialize(const std::string& gameId);
    bool isReady();
    bool isReady(const std::string& placementId);
    /// Shows the default placement when it is ready; true when it went on screen.
    bool show();
    /// Shows a placement (empty: the default one); true when it went on screen. Otherwise the
    /// callback gets Failed at the start of the next frame.
    bool show(const std::string& placementId, ShowOptions options);

    static constexpr const char* defaultPlacement = "video";

private:
    class Placement;
    Placement* placement(const std::string& placementId);
    AdSandbox& m_sandbox;
    bool m_initialized = false;
    std::string m_gameId;
    std::map<std::string, std::unique_ptr<Placement>> m_placements;
};

} // namespace host::videoads
