// Any bytes as a play script. A script that is accepted must hold only commands whose fields
// the runner can use as they are; one that is refused must say where.
#include "app/ScriptParser.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const app::ScriptParseResult r = app::parseScript(text, "fuzz.txt");
    if (!r.script) {
        if (r.error.rfind("fuzz.txt:", 0) != 0) std::abort();
        return 0;
    }
    int lastLine = 0;
    for (const app::ScriptCommand& c : r.script->commands) {
        if (c.line <= lastLine || !std::isfinite(c.number) || c.text.empty()) std::abort();
        lastLine = c.line;
        (void)app::controlName(c.control);
    }
    return 0;
}
