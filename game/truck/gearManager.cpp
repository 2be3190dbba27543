/*
 * Switches the gear display between its two positions. start, gearUp and gearDown all end in
 * select, which moves the slider and the pictures together.
 */
#include "game/truck/gearManager.h"

#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/Scrollbar.h"

#include <string>

void gearManager::start() {
    gearUp();
}

void gearManager::gearUp() {
    select(0);
}

void gearManager::gearDown() {
    select(1);
}

void gearManager::select(int position) {
    // Checked before anything is written, so the slider and both pictures change together or not
    // at all.
    if (!gearSlider || imagee.size() != 2 || !imagee[0] || !imagee[1]) {
        host::logError("gearManager on '" + object().path() +
                       "': needs gearSlider and exactly two images in imagee; the gear is left as it is");
        return;
    }
    gearSlider->setValue(static_cast<float>(position));
    imagee[0]->setEnabled(position == 0);
    imagee[1]->setEnabled(position == 1);
}

void gearManager::bind(host::ClassBinder<gearManager>& b) {
    FIELD(b, gearSlider);
    FIELD(b, imagee);
    METHOD(b, gearUp);
    METHOD(b, gearDown);
}
