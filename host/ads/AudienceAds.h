#pragma once
// SDK layer of the audience ad network: interstitials, rewarded videos and banner views made
// from a placement identifier and registered with the scene object that owns them. Notices
// for an advert whose registered object has gone are dropped. Backed by the sandbox.
#include "host/ads/AdSandbox.h"
#include "host/core/FieldCodec.h"

#include <array>
#include <string>

namespace host {
class SceneObject;
}

namespace host::audienceads {

enum class AdSize { BANNER_HEIGHT_50, BANNER_HEIGHT_90, RECTANGLE_HEIGHT_250 };
enum class AdPosition { CUSTOM, TOP, BOTTOM };

class AudienceAd : public SandboxAd {
public:
    /// Ties the advert's notices to `owner`: they stop when it is destroyed.
    void registerWith(SceneObject& owner);
    void load() { requestLoad(); }
    /// A load was requested and has not reported yet.
    bool loading() const { return loadPending(); }
    /// True while the advert can still be used (not disposed).
    bool isValid() const { return !retired(); }
    void dispose() { retire(); }

    AdNotice<> onLoaded;
    AdNotice<const std::string&> onFailedToLoad;
    AdNotice<> onImpression;
    AdNotice<> onClicked;

protected:
    AudienceAd(AdSandbox& sandbox, AdFormat format, const std::string& placementId);
    bool ownerGone() const;
    void loadResult(bool filled, const std::string& error) override;
    void clicked() override;

private:
    Ref<SceneObject> m_owner;
    bool m_registered = false;
};

class FullScreenAd : public AudienceAd {
public:
    bool isLoaded() const { return loadedNow(); }
    /// True when it went on screen.
    bool show() { return present(); }

    AdNotice<> onClosed;
    AdNotice<> onActivityDestroyed;

protected:
    using AudienceAd::AudienceAd;
    void opened() override;
    void closed(bool watched) override;
    void activityDestroyed() override;
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(AdSandbox& sandbox, const std::string& placementId);
};

class RewardedVideoAd : public FullScreenAd {
public:
    RewardedVideoAd(AdSandbox& sandbox, const std::string& placementId);
    /// The network's server confirmed (or could not confirm) a watched video.
    AdNotice<> onServerValidationSucceeded;
    AdNotice<> onServerValidationFailed;

private:
    void closed(bool watched) override;
};

class AdView : public AudienceAd {
public:
    AdView(AdSandbox& sandbox, const std::string& placementId, AdSize size);
    /// Draws the loaded banner at `position`; nothing when it has not loaded.
    bool show(AdPosition position);
    AdSize size() const { return m_size; }

private:
    AdSize m_size;
};

} // namespace host::audienceads

template <> struct host::EnumNames<host::audienceads::AdSize> {
    using S = host::audienceads::AdSize;
    static constexpr std::array values{std::pair{"BANNER_HEIGHT_50", S::BANNER_HEIGHT_50},
                                       std::pair{"BANNER_HEIGHT_90", S::BANNER_HEIGHT_90},
                                       std::pair{"RECTANGLE_HEIGHT_250", S::RECTANGLE_HEIGHT_250}};
};

template <> struct host::EnumNames<host::audienceads::AdPosition> {
    using P = host::audienceads::AdPosition;
    static constexpr std::array values{std::pair{"CUSTOM", P::CUSTOM}, std::pair{"TOP", P::TOP},
                                       std::pair{"BOTTOM", P::BOTTOM}};
};
