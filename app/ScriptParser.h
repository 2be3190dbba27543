#pragma once
// Play scripts: plain text, one command a line, blank lines and lines starting with '#' ignored.
// Arguments are separated by spaces; an argument with spaces goes in double quotes, inside which
// a backslash escapes a quote or a backslash. The whole script is checked before anything runs.
//
//   wait SECONDS                     game time, at the run's frame delta
//   frames N
//   click PATH                       a tap on the button at that object path
//   dropdown PATH INDEX   |  slider PATH VALUE
//   press CONTROL | release CONTROL | hold CONTROL SECONDS
//                                    CONTROL: throttle brake left right handbrake nitro back
//   tilt X                           -1 (full left) .. 1 (full right)
//   wait-until active PATH [TIMEOUT] |  wait-until scene NAME [TIMEOUT]   (default 30 s)
//   expect pref KEY VALUE | expect active PATH | expect text PATH TEXT | expect scene NAME
//   screenshot FILE
//   quit
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptOp {
    Wait,
    Frames,
    Click,
    Dropdown,
    Slider,
    Press,
    Release,
    Hold,
    Tilt,
    WaitUntilActive,
    WaitUntilScene,
    ExpectPref,
    ExpectActive,
    ExpectText,
    ExpectScene,
    Screenshot,
    Quit
};

enum class Control { Throttle, Brake, Left, Right, Handbrake, Nitro, Back };

struct ScriptCommand {
    ScriptOp op;
    int line = 0;      ///< 1-based line in the script file
    std::string text;  ///< the line as written, for messages
    std::string path;  ///< object path, scene name, pref key or file
    std::string value; ///< expected text or pref value as written
    double number = 0; ///< seconds, count, index, slider value or tilt
    Control control = Control::Throttle;
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
};

struct ScriptParseResult {
    std::optional<Script> script;
    std::string error; ///< "<file>:<line>: <reason>" when the script was rejected
};

ScriptParseResult parseScript(const std::string& text, const std::string& file);
ScriptParseResult parseScriptFile(const std::string& path);

const char* controlName(Control c);

} // namespace app
