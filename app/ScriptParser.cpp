/*
 * Turns the text of a play script into a list of checked commands, or into one message naming the
 * file and line at fault. Each line that is neither blank nor a comment is split into tokens; the
 * first token picks the operation and the rules for its arguments. The helpers throw on a bad line
 * and the line loop catches, so a malformed script reaches the caller as a result, not an
 * exception. The first bad line ends the parse and no partial script is handed back.
 */
#include "app/ScriptParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

// Read in both directions: control() searches by name, controlName() by value. A new control needs
// a row here besides its enum value, and the message in control() spells the names out separately.
constexpr std::array kControls{std::pair{"throttle", Control::Throttle},
                               std::pair{"brake", Control::Brake},
                               std::pair{"left", Control::Left},
                               std::pair{"right", Control::Right},
                               std::pair{"handbrake", Control::Handbrake},
                               std::pair{"nitro", Control::Nitro},
                               std::pair{"back", Control::Back}};

// Carries the reason alone; parseScript adds the file and line, which the throwing helpers do not
// know.
struct LineError {
    std::string reason;
};

// A quote opens a quoted argument only as the first character of a token, so ab"c is one plain
// token. An empty pair of quotes gives an empty argument, not a missing one. '#' has no meaning
// here, so a remark after a command counts as extra arguments.
std::vector<std::string> tokenize(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // Reached after trailing blanks; without it they would add an empty token and upset the
        // argument count.
        if (i >= line.size()) break;
        std::string tok;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Before any other character the backslash is kept, so "a\n" in a script yields
                // three characters: a, the backslash and n.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
                    tok += line[i++];
                else
                    tok += c;
            }
            if (!closed) throw LineError{"unclosed quote"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                tok += line[i++];
        }
        out.push_back(std::move(tok));
    }
    return out;
}

// Plain decimal only: from_chars takes no hexadecimal ("0x10" would be 16 to stod) and does not
// depend on the locale's decimal point.
double number(const std::string& s, const char* what, double min, double max) {
    double v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Refuses text with no number in it (an empty argument), leftovers ("12abc" stops at the a)
    // and "inf" or "nan", which from_chars accepts. NaN must go here because both range
    // comparisons below are false for it.
    if (error != std::errc{} || end != s.data() + s.size() || !std::isfinite(v))
        throw LineError{std::string(what) + ": expected a number, got '" + s + "'"};
    if (v < min || v > max)
        throw LineError{std::string(what) + ": " + s + " is outside " + std::to_string(min) + " .. " +
                        std::to_string(max)};
    return v;
}

double whole(const std::string& s, const char* what, double min, double max) {
    const double v = number(s, what, min, max);
    // Judged by value, not spelling: "3.0" and "1e2" pass, "2.5" does not.
    if (std::floor(v) != v) throw LineError{std::string(what) + ": expected a whole number, got '" + s + "'"};
    return v;
}

Control control(const std::string& s) {
    for (const auto& [name, c] : kControls)
        if (s == name) return c;
    throw LineError{"unknown control '" + s + "' (throttle, brake, left, right, handbrake, nitro, back)"};
}

// The limits count the command word too, so "wait 2" has size 2. Callers check before indexing the
// arguments, which keeps t[1] and later inside the vector.
void arity(const std::vector<std::string>& t, std::size_t min, std::size_t max, const char* usage) {
    if (t.size() < min || t.size() > max) throw LineError{std::string("usage: ") + usage};
}

// Needs at least one token, which parseScript ensures by skipping blank lines. Fields that an
// operation does not use keep their defaults.
ScriptCommand command(const std::vector<std::string>& t) {
    // At 60 frames a second 1e7 seconds is 6e8 frames, well within the runner's 64-bit counters.
    constexpr double kForever = 1e7;
    ScriptCommand c{};
    const std::string& w = t[0];
    if (w == "wait") {
        arity(t, 2, 2, "wait SECONDS");
        c.op = ScriptOp::Wait;
        c.number = number(t[1], "SECONDS", 0, kForever);
    } else if (w == "frames") {
        arity(t, 2, 2, "frames N");
        c.op = ScriptOp::Frames;
        c.number = whole(t[1], "N", 0, kForever);
    } else if (w == "click") {
        arity(t, 2, 2, "click PATH");
        c.op = ScriptOp::Click;
        c.path = t[1];
    } else if (w == "dropdown") {
        arity(t, 3, 3, "dropdown PATH INDEX");
        c.op = ScriptOp::Dropdown;
        c.path = t[1];
        // The range fits the int the runner casts to. A negative index is let through, leaving the
        // host to accept or refuse it.
        c.number = whole(t[2], "INDEX", -1e6, 1e6);
    } else if (w == "slider") {
        arity(t, 3, 3, "slider PATH VALUE");
        c.op = ScriptOp::Slider;
        c.path = t[1];
        c.number = number(t[2], "VALUE", -1e9, 1e9);
    } else if (w == "press" || w == "release") {
        arity(t, 2, 2, "press|release CONTROL");
        c.op = w == "press" ? ScriptOp::Press : ScriptOp::Release;
        c.control = control(t[1]);
    } else if (w == "hold") {
        arity(t, 3, 3, "hold CONTROL SECONDS");
        c.op = ScriptOp::Hold;
        c.control = control(t[1]);
        c.number = number(t[2], "SECONDS", 0, kForever);
    } else if (w == "tilt") {
        arity(t, 2, 2, "tilt X");
        c.op = ScriptOp::Tilt;
        c.number = number(t[1], "X", -1, 1);
    } else if (w == "wait-until") {
        arity(t, 3, 4, "wait-until active PATH [TIMEOUT] | wait-until scene NAME [TIMEOUT]");
        if (t[1] == "active")
            c.op = ScriptOp::WaitUntilActive;
        else if (t[1] == "scene")
            c.op = ScriptOp::WaitUntilScene;
        else
            throw LineError{"wait-until: expected 'active' or 'scene', got '" + t[1] + "'"};
        c.path = t[2];
        c.number = t.size() == 4 ? number(t[3], "TIMEOUT", 0, kForever) : 30.0;
    } else if (w == "expect") {
        // Checked apart from arity() because the exact count depends on t[1], which must exist
        // before it is read.
        if (t.size() < 2) throw LineError{"usage: expect pref|active|text|scene ..."};
        const std::string& what = t[1];
        if (what == "pref") {
            arity(t, 4, 4, "expect pref KEY VALUE");
            c.op = ScriptOp::ExpectPref;
            c.path = t[2];
            // Stays text: the runner chooses how to read the store from the way this is spelled.
            c.value = t[3];
        } else if (what == "active") {
            arity(t, 3, 3, "expect active PATH");
            c.op = ScriptOp::ExpectActive;
            c.path = t[2];
        } else if (what == "text") {
            arity(t, 4, 4, "expect text PATH TEXT");
            c.op = ScriptOp::ExpectText;
            c.path = t[2];
            c.value = t[3];
        } else if (what == "scene") {
            arity(t, 3, 3, "expect scene NAME");
            c.op = ScriptOp::ExpectScene;
            c.path = t[2];
        } else {
            throw LineError{"expect: expected pref, active, text or scene, got '" + what + "'"};
        }
    } else if (w == "screenshot") {
        arity(t, 2, 2, "screenshot FILE");
        c.op = ScriptOp::Screenshot;
        c.path = t[1];
    } else if (w == "quit") {
        arity(t, 1, 1, "quit");
        c.op = ScriptOp::Quit;
    } else {
        throw LineError{"unknown command '" + w + "'"};
    }
    return c;
}

} // namespace

// The pointer refers to a string literal, so it stays valid for the whole run.
const char* controlName(Control c) {
    for (const auto& [name, value] : kControls)
        if (value == c) return name;
    return "?";
}

ScriptParseResult parseScript(const std::string& text, const std::string& file) {
    ScriptParseResult result;
    Script script;
    script.file = file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before the skips below, so reported numbers include blank and comment lines.
        ++number;
        // Lets files with CRLF line ends work; the '\r' would otherwise stick to the last token
        // and make "quit" an unknown command.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The same blanks that tokenize() splits on, so a line that gets past this check yields at
        // least one token.
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            const auto tokens = tokenize(line);
            ScriptCommand c = command(tokens);
            c.line = number;
            c.text = line.substr(first);
            script.commands.push_back(std::move(c));
        } catch (const LineError& e) {
            result.error = file + ":" + std::to_string(number) + ": " + e.reason;
            return result;
        }
    }
    // Text with nothing but comments gives a valid script with no commands.
    result.script = std::move(script);
    return result;
}

ScriptParseResult parseScriptFile(const std::string& path) {
    std::error_code ec;
    // On Linux a folder can be opened as a stream and fail only when read, so it is refused first.
    // With ec a missing path yields false instead of throwing and is reported by the open below.
    if (std::filesystem::is_directory(path, ec)) return {std::nullopt, path + ": is a folder, not a script"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, path + ": cannot open the script"};
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return {std::nullopt, path + ": cannot read the script"};
    return parseScript(ss.str(), path);
}

} // namespace app
