#pragma once
// Play scripts acting on the real game: taps go through the widgets as a person's would, controls
// go into the vehicle package's driver input and the device's back key.
#include "app/ScriptHost.h"

#include <functional>

namespace host {
class Engine;
}

namespace app {

class GameScriptHost : public ScriptHost {
public:
    /// `screenshot` writes the next rendered frame to a file; empty for headless runs.
    GameScriptHost(host::Engine& engine, std::function<bool(const std::string&, std::string&)> screenshot);

    bool click(host::SceneObject& object, bool& fired, std::string& why) override;
    bool setDropdown(host::SceneObject& object, int index, std::string& why) override;
    bool setSlider(host::SceneObject& object, float value, std::string& why) override;
    std::optional<std::string> text(host::SceneObject& object) override;
    void setControl(Control control, bool down) override;
    void setTilt(float x) override;
    bool screenshot(const std::string& file, std::string& why) override;

private:
    void applySteer();

    host::Engine& m_engine;
    std::function<bool(const std::string&, std::string&)> m_screenshot;
    bool m_left = false, m_right = false;
};

} // namespace app
