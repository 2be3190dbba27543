/*
 * A star press records and paints the choice; confirming acts on it and closes the prompt, while
 * postponing only closes it.
 */
#include "game/menus/rateUsManager.h"

#include "game/progress/PrefKeys.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

void rateUsManager::start() {
    // Index -1 lies below the first star, so all of them start unlit.
    paint(-1);
}

void rateUsManager::paint(int litUpTo) {
    for (std::size_t i = 0; i < btns.size(); ++i) {
        host::Button* button = btns[i].get();
        host::Image* image = button ? button->object().getComponent<host::Image>() : nullptr;
        if (!image) {
            host::logError(object().path() + ": rateUsManager btns/" + std::to_string(i) +
                           " is not a button with an image");
            // A bad entry is skipped and the remaining stars are still painted.
            continue;
        }
        // The signed cast matters: compared as unsigned, -1 would light every star.
        image->sprite = static_cast<int>(i) <= litUpTo ? yellowStar : blackStar;
    }
}

void rateUsManager::rateUs(int star) {
    press = true;
    ratedStars = star;
    paint(star);
}

void rateUsManager::ok() {
    if (!press) return;
    // With a limit of 3, star index 3 opens the page and index 2 only closes the prompt.
    if (ratedStars >= yourLimit) {
        auto& device = host::Device::of(engine());
        device.openURL(rateLink + device.applicationIdentifier());
        PrefKeys::set(engine().prefs(), PrefKeys::rate, 1);
    }
    object().setActive(false);
    press = false;
}

void rateUsManager::remindMeLater() {
    object().setActive(false);
}
