#pragma once
// A small main menu for the input and rendering tests: a background, a Play button with a label,
// a locked (not interactable) button, a button covered by a panel, and a recorder whose
// operations the buttons call. Rects are in canvas pixels (1280x720, y up from the lower left).
#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Reflection.h"
#include "host/core/SceneManager.h"
#include "host/input/RegisterInput.h"
#include "host/ui/RegisterUi.h"
#include "tests/support/TestContent.h"

#include <string>
#include <vector>

namespace menu_fixture {

class TapRecorder : public host::Component {
public:
    std::vector<std::string> calls;
    void play() { calls.push_back("play"); }
    void locked() { calls.push_back("locked"); }
    void covered() { calls.push_back("covered"); }
    static void bind(host::ClassBinder<TapRecorder>& b) {
        METHOD(b, play);
        METHOD(b, locked);
        METHOD(b, covered);
    }
};

/// Screen pixels (top-left origin) of a canvas point on a 1280x720 window.
inline glm::vec2 screenPoint(float x, float y) {
    return {x, 720 - y};
}

constexpr const char* menuScene = R"({"objects": [
  {"name": "Menu", "components": [{"type": "TapRecorder"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Background", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}},
        {"type": "Image", "fields": {"color": "#1A3366FF"}}]},
    {"name": "Play", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [490, 350], "offsetMax": [790, 450]}},
        {"type": "Image", "fields": {"color": "#FF8000FF"}},
        {"type": "Button", "fields": {"onClick": [{"target": "Menu", "method": "play"}]}}],
     "children": [{"name": "Label", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}},
        {"type": "Text", "fields": {"text": "PLAY", "fontSize": 48, "alignment": "MiddleCenter", "color": "#FFFFFFFF"}}]}]},
    {"name": "Locked", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [100, 100], "offsetMax": [300, 180]}},
        {"type": "Image", "fields": {"color": "#808080FF"}},
        {"type": "Button", "fields": {"interactable": false, "onClick": [{"target": "Menu", "method": "locked"}]}}]},
    {"name": "Covered", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [900, 100], "offsetMax": [1100, 180]}},
        {"type": "Image", "fields": {"color": "#00FF00FF"}},
        {"type": "Button", "fields": {"onClick": [{"target": "Menu", "method": "covered"}]}}]},
    {"name": "Panel", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [850, 50], "offsetMax": [1200, 250]}},
        {"type": "Image", "fields": {"color": "#FFFFFFC0"}}]}
  ]}]})";

inline void registerClasses() {
    host::registerUiClasses();
    host::registerInputClasses();
    REGISTER_CLASS(host::ClassRegistry::instance(), TapRecorder);
}

} // namespace menu_fixture
