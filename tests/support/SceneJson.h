#pragma once
// Builders for scene text in tests that compose their scenes in code rather than as raw strings.
#include <nlohmann/json.hpp>

#include <string>

namespace testing_support {

inline nlohmann::json object(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                                  nlohmann::json children = nlohmann::json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

inline nlohmann::json component(const std::string& type, nlohmann::json fields = nlohmann::json::object()) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

} // namespace testing_support
