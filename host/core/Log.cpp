/*
 * Sends every line to one colored stderr logger and to each live LogCapture. The level wrappers
 * and direct callers meet in logLine, which writes through spdlog first and then, under the
 * capture mutex, stores a copy in each registered capture. A capture registers itself when
 * constructed and leaves the list when destroyed, so the list holds plain pointers and owns
 * nothing.
 */
#include "host/core/Log.h"

#include <algorithm>
#include <mutex>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace host {
namespace {

std::shared_ptr<spdlog::logger>& logger() {
    // Runs once, on first use: spdlog throws if a logger name is registered twice.
    static auto instance = [] {
        auto l = spdlog::stderr_color_mt("truckgame");
        l->set_pattern("[%l] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return instance;
}

// Background scene loads may log from their worker thread; captures are shared state.
std::mutex& captureMutex() {
    static std::mutex m;
    return m;
}
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

spdlog::level::level_enum toSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void logLine(LogLevel level, std::string_view line) {
    // The line is passed as an argument, not as the format, so braces in it print unchanged.
    logger()->log(toSpd(level), "{}", line);
    std::lock_guard lock(captureMutex());
    for (LogCapture* c : captures()) c->m_lines.push_back({level, std::string(line)});
}

void logDebug(std::string_view line) { logLine(LogLevel::Debug, line); }
void logInfo(std::string_view line) { logLine(LogLevel::Info, line); }
void logWarning(std::string_view line) { logLine(LogLevel::Warning, line); }
void logError(std::string_view line) { logLine(LogLevel::Error, line); }

void setLogLevel(LogLevel level) { logger()->set_level(toSpd(level)); }

LogCapture::LogCapture() {
    std::lock_guard lock(captureMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(captureMutex());
    auto& list = captures();
    // Erases by address, so captures may end in any order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

std::size_t LogCapture::count(std::string_view text) const {
    return static_cast<std::size_t>(std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& l) {
        // Counts lines, not occurrences: "a a" adds 1 for "a", and an empty text matches every
        // line.
        return l.text.find(text) != std::string::npos;
    }));
}

std::size_t LogCapture::countAtLeast(LogLevel level) const {
    // Relies on LogLevel being declared from least to most severe.
    return static_cast<std::size_t>(
        std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& l) { return l.level >= level; }));
}

} // namespace host
