/*
 * Shows a panel's close button after a delay that starts when the panel is enabled, and opens
 * links.
 */
#include "game/ads/adLink.h"

#include "host/core/SceneObject.h"
#include "host/device/Device.h"

void adLink::onEnable() {
    invoke("ShowCloseButton", closeButtonDelay);
}

void adLink::onDisable() {
    // Drops a call still pending, so reopening the panel starts a fresh three seconds.
    cancelInvoke("ShowCloseButton");
    if (closeButton) closeButton->setActive(false);
}

void adLink::OpenLink(std::string link) {
    host::Device::of(engine()).openURL(link);
}

void adLink::ShowCloseButton() {
    if (closeButton) closeButton->setActive(true);
}
