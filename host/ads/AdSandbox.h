#pragma once
// The stand-in for the three ad networks' services. Every SDK layer of this module (PrimaryAds,
// VideoAds, AudienceAds) talks to this back end only: no advert is ever fetched over a network.
// A load completes after the network's configured delay (real time, so a paused game still
// fills) and is filled with the configured probability, drawn from a seeded generator so runs
// and tests repeat. A shown full-screen advert stays up until the player closes it (or the
// headless auto-close fires); a rewarded one counts down first, and closing it earlier skips it.
//
// Notifications are delivered from frameBegin and from the player actions below, never from
// inside the SDK call that caused them, so a handler may destroy the advert it was told about.
#include "host/core/Engine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace host {

enum class AdNetworkKind { Primary, Video, Audience };
enum class AdFormat { Banner, Interstitial, RewardedVideo };

const char* adNetworkName(AdNetworkKind network);
const char* adFormatName(AdFormat format);

struct AdFill {
    float loadDelay = 0.5f; ///< real seconds from a load request to its result
    float fill = 1.0f;      ///< chance, 0 to 1, that a load is filled rather than failed
};

struct AdSandboxConfig {
    AdFill primary, video, audience;
    std::uint32_t seed = 1;
    float rewardedCountdown = 5.0f; ///< real seconds a rewarded video runs before it counts as watched
    float autoCloseSeconds = -1.0f; ///< close a full-screen advert after this many real seconds; < 0: never
    bool videoSupported = true;     ///< whether the video network runs on this device
};

/// Reads "fill" and "delay" settings such as "primary.fill=0.5" into `config`; false with a
/// message naming the setting when one is malformed. Used by the app's command line.
bool applyAdSandboxSetting(AdSandboxConfig& config, const std::string& setting, std::string* error);

/// A banner strip as the presenter draws it.
struct AdStrip {
    std::string anchor; ///< "top", "bottom", "top-left", ..., "center"
    int width = 0;      ///< density-independent pixels; 0: full width
    int height = 0;
};

struct AdView {
    AdNetworkKind network;
    AdFormat format;
    std::string unitId;
};

/// Draws the sandbox's adverts. The default one writes what would be shown to the log (headless
/// runs); the app installs one that draws into the window.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void fullScreenOpened(const AdView& view, float countdown) = 0;
    /// Real seconds left before a rewarded video may be closed as watched; called every frame.
    virtual void countdown(float /*remaining*/) {}
    virtual void fullScreenClosed(const AdView& view) = 0;
    virtual void bannerShown(std::uint64_t id, const AdView& view, const AdStrip& strip) = 0;
    virtual void bannerHidden(std::uint64_t id) = 0;
};

/// A notification of an SDK object. Emitting works on a copy of the handler list, so a handler
/// may destroy the object that raised it or connect further handlers.
template <class... Args> class AdNotice {
public:
    void connect(std::function<void(Args...)> handler) { m_handlers.push_back(std::move(handler)); }
    void emit(Args... args) const {
        const auto handlers = m_handlers;
        for (const auto& h : handlers)
            h(args...);
    }

private:
    std::vector<std::function<void(Args...)>> m_handlers;
};

class AdSandbox;

/// Base of every advert object of the SDK layers: registers with the sandbox for its whole life.
class SandboxAd {
public:
    virtual ~SandboxAd();
    SandboxAd(const SandboxAd&) = delete;
    SandboxAd& operator=(const SandboxAd&) = delete;

    AdNetworkKind network() const { return m_view.network; }
    AdFormat format() const { return m_view.format; }
    const std::string& unitId() const { return m_view.unitId; }

protected:
    SandboxAd(AdSandbox& sandbox, AdNetworkKind network, AdFormat format, std::string unitId);

    /// Starts a load; one already pending is replaced, and a loaded advert stays loaded until then.
    void requestLoad();
    /// Ends this advert's part in the sandbox early: no more notices, off the screen.
    void retire();
    bool retired() const { return m_retired; }
    void setUnitId(std::string unitId) { m_view.unitId = std::move(unitId); }
    bool loadedNow() const { return m_loaded; }
    bool loadPending() const;
    /// Shows this loaded full-screen advert; false when it is not loaded or another one is up.
    bool present();
    void showStrip(const AdStrip& strip);
    void hideStrip();
    AdSandbox& sandbox() const { return m_sandbox; }

    virtual void loadResult(bool filled, const std::string& error) = 0;
    virtual void opened() {}
    /// `watched`: a rewarded video ran to the end of its countdown.
    virtual void closed(bool /*watched*/) {}
    virtual void clicked() {}
    /// The advert's screen went away without being closed (the app was sent away, say).
    virtual void activityDestroyed() {}

private:
    friend class AdSandbox;
    AdSandbox& m_sandbox;
    AdView m_view;
    std::uint64_t m_id;
    bool m_loaded = false;
    bool m_stripShown = false;
    bool m_retired = false;
};

class AdSandbox : public EngineModule {
public:
    AdSandbox(Engine& engine, AdSandboxConfig config = {});
    ~AdSandbox() override;

    /// The engine's sandbox, added with the default configuration when there is none yet.
    static AdSandbox& of(Engine& engine);
    /// Adds the sandbox as the app runs it: drawn in the window, or logged (headless). Call once,
    /// before the first scene loads; an existing sandbox is kept and given the presenter only.
    static AdSandbox& install(Engine& engine, const AdSandboxConfig& config, bool window);

    const AdSandboxConfig& config() const { return m_config; }
    Engine& engine() const { return m_engine; }
    void setFill(AdNetworkKind network, AdFill fill);
    void setPresenter(std::unique_ptr<AdPresenter> presenter);

    void frameBegin() override;

    // What the player does with a full-screen advert (the presenter's buttons, and tests).
    /// Closes the advert on screen; false when none is.
    bool closeFullScreen();
    bool clickFullScreen();
    /// The advert's screen is torn down without a close (the app went to the background).
    bool destroyActivity();

    /// The full-screen advert on screen, if any.
    const AdView* fullScreen() const;
    std::vector<AdView> banners() const;
    /// Load requests made so far for this network and format (diagnostics and tests).
    int loadRequests(AdNetworkKind network, AdFormat format) const;

    /// Network-wide state of an SDK layer (its initialisation, its shared adverts), made on first
    /// use and kept as long as the sandbox. T is constructed from the sandbox.
    template <class T> T& service();
    /// Runs `action` at the start of the next frame: how SDK calls report results without
    /// calling back into their caller.
    void post(std::function<void()> action);

private:
    friend class SandboxAd;
    struct ServiceBox {
        virtual ~ServiceBox() = default;
    };
    template <class T> struct ServiceOf : ServiceBox {
        explicit ServiceOf(AdSandbox& s) : value(s) {}
        T value;
    };
    enum class Notice { LoadDone, Opened };
    struct Pending {
        std::uint64_t id;
        double due; ///< unscaled engine time
        Notice notice;
    };
    std::uint64_t enrol(SandboxAd& ad);
    void withdraw(SandboxAd& ad);
    void queueLoad(SandboxAd& ad);
    bool openFullScreen(SandboxAd& ad);
    void showBanner(SandboxAd& ad, const AdStrip& strip);
    void hideBanner(SandboxAd& ad);
    const AdFill& fillOf(AdNetworkKind network) const;
    SandboxAd* live(std::uint64_t id) const;
    bool endFullScreen(bool asClose);

    Engine& m_engine;
    AdSandboxConfig m_config;
    std::mt19937 m_random;
    std::unique_ptr<AdPresenter> m_presenter;
    std::uint64_t m_nextId = 1;
    std::unordered_map<std::uint64_t, SandboxAd*> m_live;
    std::vector<Pending> m_pending;
    std::uint64_t m_fullScreen = 0; ///< id of the advert on screen; 0: none
    double m_fullScreenSince = 0;
    std::vector<std::uint64_t> m_banners;
    std::vector<std::function<void()>> m_posted;
    std::unordered_map<int, int> m_loadRequests;
    std::unordered_map<std::type_index, std::unique_ptr<ServiceBox>> m_services;
};

template <class T> T& AdSandbox::service() {
    auto& box = m_services[typeid(T)];
    if (!box) box = std::make_unique<ServiceOf<T>>(*this);
    return static_cast<ServiceOf<T>&>(*box).value;
}

} // namespace host
