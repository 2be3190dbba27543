#pragma once
// A text-and-link share through the device's share call (the phone's share sheet; the desktop
// logs it). No screen calls it.
#include <string_view>

namespace host {
class Engine;
}

class SocialNetworks {
public:
    /// Shares one string: the title, a line break, then the URL.
    static void ShareURL(host::Engine& engine, std::string_view title, std::string_view url);
};
