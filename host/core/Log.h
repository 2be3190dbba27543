#pragma once
// One logger for the whole program. Kept behind plain functions so spdlog's templates are
// compiled once (in Log.cpp), and so tests can capture lines without knowing about spdlog.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Debug, Info, Warning, Error };

void logDebug(std::string_view line);
void logInfo(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);
void logLine(LogLevel level, std::string_view line);

/// Lowest level written to stderr (lines below it still reach captures).
void setLogLevel(LogLevel level);

/// Records every line logged while it lives; nests. Main thread only.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    std::size_t countAtLeast(LogLevel level) const;

private:
    friend void logLine(LogLevel, std::string_view);
    std::vector<Line> m_lines;
};

} // namespace host
