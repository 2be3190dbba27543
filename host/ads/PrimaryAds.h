#pragma once
// SDK layer of the primary ad network: banner views, interstitials, one shared rewarded video,
// request extras, the standard and adaptive banner sizes and the device scale. Backed by the
// sandbox (AdSandbox.h); nothing here reaches a network.
#include "host/ads/AdSandbox.h"
#include "host/core/FieldCodec.h"

#include <array>
#include <map>
#include <string>

namespace host::primaryads {

/// The network's seven banner anchors.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

const char* anchorName(AdPosition position);

/// A banner size in density-independent pixels; width 0 spans the screen.
struct AdSize {
    int width = 320;
    int height = 50;

    static const AdSize Banner;
    static const AdSize MediumRectangle;
    static const AdSize IABBanner;
    static const AdSize Leaderboard;
    static const AdSize SmartBanner;
    /// An anchored adaptive banner as wide as `widthDp`, for the current orientation.
    static AdSize anchoredAdaptiveBannerForCurrentOrientation(int widthDp);
};

/// What a load asks for. Extras are key/value settings passed with the request.
class AdRequest {
public:
    class Builder {
    public:
        Builder& addExtra(const std::string& key, const std::string& value) {
            m_extras[key] = value;
            return *this;
        }
        AdRequest build() const { return AdRequest(m_extras); }

    private:
        std::map<std::string, std::string> m_extras;
    };
    AdRequest() = default;
    const std::map<std::string, std::string>& extras() const { return m_extras; }

private:
    explicit AdRequest(std::map<std::string, std::string> extras) : m_extras(std::move(extras)) {}
    std::map<std::string, std::string> m_extras;
};

struct LoadError {
    std::string message;
    /// The failure as a whole, for logs.
    std::string text() const { return "LoadError(" + message + ")"; }
};

struct Reward {
    std::string type;
    double amount = 0;
};

/// Starts the network for this application; adverts load whether or not it was called (the
/// sandbox does not check), but the call is logged once per application identifier.
void initialize(AdSandbox& sandbox, const std::string& appId);
bool isInitialized(AdSandbox& sandbox);
/// Physical pixels per density-independent pixel, as the device reports it.
float deviceScale(AdSandbox& sandbox);

/// Notifications shared by banners and interstitials.
struct AdNotices {
    AdNotice<> onAdLoaded;
    AdNotice<const LoadError&> onAdFailedToLoad;
    AdNotice<> onAdOpening;
    AdNotice<> onAdClosed;
    AdNotice<> onAdLeavingApplication;
};

class BannerView : public SandboxAd, public AdNotices {
public:
    BannerView(AdSandbox& sandbox, const std::string& adUnitId, AdSize size, AdPosition position);
    void loadAd(const AdRequest& request);
    /// A banner is visible from creation; it is drawn once loaded and while not hidden.
    void show();
    void hide();
    void destroy() { retire(); }
    bool visible() const { return m_visible; }
    const AdRequest& lastRequest() const { return m_request; }

private:
    void loadResult(bool filled, const std::string& error) override;
    void refresh();
    AdSize m_size;
    AdPosition m_position;
    bool m_visible = true;
    bool m_hasContent = false;
    AdRequest m_request;
};

class InterstitialAd : public SandboxAd, public AdNotices {
public:
    InterstitialAd(AdSandbox& sandbox, const std::string& adUnitId);
    void loadAd(const AdRequest& request);
    bool isLoaded() const { return loadedNow(); }
    /// Shows it when loaded and no other advert is on screen; true when it went up.
    bool show();
    void destroy() { retire(); }
    const AdRequest& lastRequest() const { return m_request; }

private:
    void loadResult(bool filled, const std::string& error) override;
    void opened() override { onAdOpening.emit(); }
    void closed(bool) override { onAdClosed.emit(); }
    void clicked() override { onAdLeavingApplication.emit(); }
    AdRequest m_request;
};

/// The network's one rewarded video per application.
class RewardBasedVideoAd : public SandboxAd {
public:
    explicit RewardBasedVideoAd(AdSandbox& sandbox);
    static RewardBasedVideoAd& instance(AdSandbox& sandbox);

    AdNotice<const Reward&> onAdRewarded;
    AdNotice<> onAdClosed;

    void loadAd(const AdRequest& request, const std::string& adUnitId);
    bool isLoaded() const { return loadedNow(); }
    /// True when it went on screen.
    bool show();
    const AdRequest& lastRequest() const { return m_request; }

private:
    void loadResult(bool, const std::string&) override {}
    void closed(bool watched) override;
    AdRequest m_request;
};

} // namespace host::primaryads

template <> struct host::EnumNames<host::primaryads::AdPosition> {
    using P = host::primaryads::AdPosition;
    static constexpr std::array values{std::pair{"Top", P::Top},
                                       std::pair{"Bottom", P::Bottom},
                                       std::pair{"TopLeft", P::TopLeft},
                                       std::pair{"TopRight", P::TopRight},
                                       std::pair{"BottomLeft", P::BottomLeft},
                                       std::pair{"BottomRight", P::BottomRight},
                                       std::pair{"Center", P::Center}};
};
