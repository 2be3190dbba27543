#pragma once
// What a play script (and a replay) may do to the running game: tap widgets, hold controls and
// read what is shown. The app implements it over the UI, vehicle and device modules; tests
// implement it with fakes.
#include "app/ScriptParser.h"

#include <optional>
#include <string>

namespace host {
class SceneObject;
}

namespace app {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    /// A tap on the object's button; false with `why` when there is no button to tap there.
    /// A tap on an inactive or non-interactable button is not an error: it does nothing, as a
    /// person's tap would; `fired` says whether the click went through.
    virtual bool click(host::SceneObject& object, bool& fired, std::string& why) = 0;
    virtual bool setDropdown(host::SceneObject& object, int index, std::string& why) = 0;
    virtual bool setSlider(host::SceneObject& object, float value, std::string& why) = 0;
    /// The text shown by the object's text widget, or nullopt if it has none.
    virtual std::optional<std::string> text(host::SceneObject& object) = 0;
    virtual void setControl(Control control, bool down) = 0;
    virtual void setTilt(float x) = 0;
    virtual bool screenshot(const std::string& file, std::string& why) = 0;
};

} // namespace app
