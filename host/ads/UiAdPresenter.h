#pragma once
// Draws the sandbox's adverts in the game window through the UI layer: a full-screen test
// advert on a canvas above every other (its close button appears once a rewarded video has
// counted down), and each banner as a strip at its anchor. The overlay is one persistent root
// object made on first use; it never leaves the machine.
#include "host/ads/AdSandbox.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

#include <map>

namespace host {

class UiAdPresenter final : public AdPresenter {
public:
    explicit UiAdPresenter(AdSandbox& sandbox);

    void fullScreenOpened(const AdView& view, float countdown) override;
    void countdown(float remaining) override;
    void fullScreenClosed(const AdView& view) override;
    void bannerShown(std::uint64_t id, const AdView& view, const AdStrip& strip) override;
    void bannerHidden(std::uint64_t id) override;

    /// Sorting order of the overlay canvas: above any the game's scenes use.
    static constexpr int overlayOrder = 10000;

    SceneObject* overlay() const { return m_overlay.get(); }
    Button* closeButton() const { return m_close.get(); }

private:
    SceneObject& root();
    AdSandbox& m_sandbox;
    Ref<SceneObject> m_overlay, m_fullScreen;
    Ref<Text> m_title, m_countdown;
    Ref<Button> m_close;
    std::map<std::uint64_t, Ref<SceneObject>> m_strips;
};

} // namespace host
