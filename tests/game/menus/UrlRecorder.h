#pragma once
// Stands in for the desktop's link opener: a tiny script that appends its one argument to a
// file, so tests see exactly what reached the opener (and that it arrived as one argument).
#include "host/device/Device.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class UrlRecorder {
public:
    explicit UrlRecorder(const std::filesystem::path& folder) : m_log(folder / "opened.txt") {
        const auto script = folder / "opener.sh";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << m_log.string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        m_script = script.string();
    }
    void install(host::Device& device) const { device.setUrlOpener(m_script); }
    /// "<argument count>|<first argument>" per opened link, after the openers have exited; sorted,
    /// since openers started in the same frame finish in any order.
    std::vector<std::string> opened(host::Device& device) const {
        device.waitForOpeners();
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    }

private:
    std::filesystem::path m_log;
    std::string m_script;
};
