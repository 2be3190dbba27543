/*
 * Copies the coins earned this scene into a label each frame, as long as the store controller and
 * the label exist.
 */
#include "game/combat/scoretext.h"

#include "game/combat/NumberText.h"
#include "game/combat/StoreController.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"

void scoretext::update() {
    const StoreController* store = StoreController::Instance.get();
    host::Text* label = ScoreText.get();
    if (!store || !label) {
        // Logs a gap once rather than every frame; nothing in this method resets the flag.
        if (!m_reported)
            host::logError(progress::describe(*this) + (store ? ": reference 'ScoreText' is not set"
                                                              : ": the scene has no StoreController"));
        m_reported = true;
        return;
    }
    label->text = combat::decimalText(store->score);
}

void scoretext::bind(host::ClassBinder<scoretext>& b) {
    FIELD(b, ScoreText);
}
