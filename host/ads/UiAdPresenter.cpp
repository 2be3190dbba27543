/*
 * Keeps one overlay tree and updates it in place as adverts come and go. root() builds the canvas,
 * the hidden full-screen panel and its close button, and whatever puts an advert on screen goes
 * through it first. countdown() and fullScreenClosed() don't build anything, so they check for the
 * panel instead. Banners hang from the same overlay as separate objects, found again by id in
 * m_strips. The close button only asks the sandbox to close; hiding the panel is left to
 * fullScreenClosed().
 */
#include "host/ads/UiAdPresenter.h"

#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiRect.h"

#include <cmath>
#include <string>

namespace host {

namespace {

// Reuses a UiRect that is already there, so an object can be placed again later. Anchors are
// fractions of the parent and offsets are added to them, so with equal anchors the offsets alone
// give the size.
UiRect& place(SceneObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin,
              glm::vec2 offsetMax) {
    UiRect* rect = o.getComponent<UiRect>();
    if (!rect) rect = o.addComponent<UiRect>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->offsetMin = offsetMin;
    rect->offsetMax = offsetMax;
    return *rect;
}

Text& label(SceneObject& parent, const char* name, int size) {
    SceneObject& o = parent.engine().createObject(name, &parent);
    place(o, {0, 0}, {1, 1}, {20, 20}, {-20, -20});
    Text* text = o.addComponent<Text>();
    text->fontSize = size;
    text->alignment = TextAnchor::MiddleCenter;
    // The text must not become a target itself, as it lies over the button it labels.
    text->raycastTarget = false;
    return *text;
}

/// Anchor point of a strip: x and y as fractions of the screen.
glm::vec2 anchorPoint(const std::string& anchor) {
    // rfind at position 0 is a prefix test. "top-left" gives {0, 1} and "center" gives {0.5, 0.5};
    // a string matching nothing, the empty one included, lands at the bottom middle, {0.5, 0}.
    const float y = anchor.rfind("top", 0) == 0 ? 1.0f : anchor == "center" ? 0.5f : 0.0f;
    const float x = anchor.find("left") != std::string::npos    ? 0.0f
                    : anchor.find("right") != std::string::npos ? 1.0f
                                                                : 0.5f;
    return {x, y};
}

} // namespace

UiAdPresenter::UiAdPresenter(AdSandbox& sandbox) : m_sandbox(sandbox) {}

SceneObject& UiAdPresenter::root() {
    if (SceneObject* existing = m_overlay.get()) return *existing;
    Engine& engine = m_sandbox.engine();
    SceneObject& overlay = engine.createObject("AdSandboxOverlay");
    overlay.addComponent<Canvas>()->sortingOrder = overlayOrder;
    engine.dontDestroyOnLoad(overlay);

    SceneObject& screen = engine.createObject("FullScreen", &overlay);
    place(screen, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image* backdrop = screen.addComponent<Image>();
    backdrop->color = Color{0.16f, 0.08f, 0.30f, 1.0f};
    m_title = &label(screen, "Title", 40);
    m_countdown = &label(screen, "Countdown", 28);
    // label() stretched this text over the whole panel; placing it again keeps it in the bottom
    // 30%, away from the centred title.
    place(m_countdown->object(), {0, 0}, {1, 0.3f}, {0, 0}, {0, 0});

    SceneObject& close = engine.createObject("Close", &screen);
    // Both anchors sit in the top right corner, so the offsets make a 90 by 90 square, 20 in from
    // each edge.
    place(close, {1, 1}, {1, 1}, {-110, -110}, {-20, -20});
    close.addComponent<Image>()->color = Color{0.9f, 0.9f, 0.9f, 1.0f};
    label(close, "X", 40).color = Color{0.1f, 0.1f, 0.1f, 1.0f};
    m_close = close.addComponent<Button>();
    // The listener captures the sandbox and not this presenter, so the sandbox has to outlive the
    // button.
    m_close->onClick.addListener([&sandbox = m_sandbox] { sandbox.closeFullScreen(); });

    // A banner may be what first builds the overlay, and the panel must not cover the game then.
    screen.setActive(false);
    m_fullScreen = &screen;
    m_overlay = &overlay;
    return overlay;
}

void UiAdPresenter::fullScreenOpened(const AdView& view, float countdownSeconds) {
    // Called for its side effect: the members used below are unset until it has run.
    root();
    m_title->text = std::string("Test advert\n") + adNetworkName(view.network) + " " +
                    adFormatName(view.format) + "\n" + view.unitId;
    m_countdown->text.clear();
    m_close->object().setActive(countdownSeconds <= 0);
    // Has to come before countdown(), which returns at once while the panel is inactive.
    m_fullScreen->setActive(true);
    countdown(countdownSeconds);
}

void UiAdPresenter::countdown(float remaining) {
    if (!m_fullScreen || !m_fullScreen->activeSelf()) return;
    if (remaining > 0) {
        // Rounds up, so 4.2 reads 5 and the text doesn't show 0 while time remains.
        m_countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
    } else {
        m_countdown->text.clear();
        m_close->object().setActive(true);
    }
}

void UiAdPresenter::fullScreenClosed(const AdView&) {
    if (m_fullScreen) m_fullScreen->setActive(false);
}

void UiAdPresenter::bannerShown(std::uint64_t id, const AdView& view, const AdStrip& strip) {
    SceneObject& overlay = root();
    // Showing an id again reuses its object and only renews its place and text.
    Ref<SceneObject>& slot = m_strips[id];
    if (!slot) {
        SceneObject& o = overlay.engine().createObject("Banner", &overlay);
        o.addComponent<Image>()->color = Color{0.95f, 0.75f, 0.1f, 1.0f};
        label(o, "Label", 18).color = Color{0.1f, 0.1f, 0.1f, 1.0f};
        slot = &o;
    }
    const glm::vec2 a = anchorPoint(strip.anchor);
    const auto w = static_cast<float>(strip.width), h = static_cast<float>(strip.height);
    // Shifting the strip by its anchor fraction keeps it inside the screen edge: 320 by 50 at {1,
    // 0} gets offsets {-320, 0} to {0, 50}. A width of 0 or less spans the full screen width, and
    // only the height is shifted.
    if (strip.width > 0)
        place(*slot, a, a, {-a.x * w, -a.y * h}, {(1 - a.x) * w, (1 - a.y) * h});
    else
        place(*slot, {0, a.y}, {1, a.y}, {0, -a.y * h}, {0, (1 - a.y) * h});
    slot->getComponentInChildren<Text>()->text =
        std::string("Test banner: ") + adNetworkName(view.network) + " '" + view.unitId + "'";
    slot->setActive(true);
}

void UiAdPresenter::bannerHidden(std::uint64_t id) {
    auto it = m_strips.find(id);
    if (it == m_strips.end()) return;
    // The object may be gone already; the entry is erased either way, so a later show of this id
    // starts with a new object.
    if (SceneObject* o = it->second.get()) m_sandbox.engine().destroy(o);
    m_strips.erase(it);
}

} // namespace host
