/*
 * Joins title and address into one string, since the device's share call takes a single text.
 */
#include "game/menus/SocialNetworks.h"

#include "host/device/Device.h"

#include <string>

void SocialNetworks::ShareURL(host::Engine& engine, std::string_view title, std::string_view url) {
    std::string text(title);
    text += '\n';
    text += url;
    host::Device::of(engine).share(text);
}
