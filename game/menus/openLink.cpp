/*
 * Passes a button's link unchanged to the device's URL opener.
 */
#include "game/menus/openLink.h"

#include "host/device/Device.h"

void openLink::openThisLink(std::string link) {
    host::Device::of(engine()).openURL(link);
}
