/*
 * Refreshes three labels from the store controller and routes both purchase buttons through one
 * affordability test. purchase either calls the controller method it was given or hands over to
 * the insufficient-amount panel, which pauses the game; while paused, update leaves the labels as
 * they were.
 */
#include "game/combat/StorePanel.h"

#include "game/combat/NumberText.h"
#include "game/combat/StoreController.h"
#include "game/combat/UnsufficienctAmountPanel.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"

#include <string>

void StorePanel::update() {
    if (engine().time().timeScale == 0) return;
    const StoreController* store = StoreController::Instance.get();
    if (!store) return;
    // Each label is optional; an unset one is skipped and the others still update.
    if (host::Text* label = GernaCount.get()) label->text = std::to_string(store->TotalGernades);
    if (host::Text* label = CoinsCount.get()) label->text = combat::decimalText(store->totalScore);
    if (host::Text* label = HealthPackets.get()) label->text = std::to_string(store->TotalHealthPackets);
}

void StorePanel::PurchaseGernade(int amount) {
    purchase(amount, GernadPrice, &StoreController::PurchaseGernades, PrefKeys::Gernades);
}

void StorePanel::PurchaseMeidKit(int amount) {
    purchase(amount, MidKitPrice, &StoreController::PurchaseHealthBoxes, PrefKeys::Health);
}

void StorePanel::purchase(int amount, float price, void (StoreController::*buy)(int),
                          PrefKeys::IntKey lacking) {
    StoreController* store = StoreController::Instance.get();
    if (!store) {
        host::logError(progress::describe(*this) + ": the scene has no StoreController to pay with");
        return;
    }
    // A price of 40 for 3 items passes at a balance of 120 and fails at 119. The balance is
    // already loaded here, because the controller's awake loads right after setting Instance.
    if (store->totalScore - price * static_cast<float>(amount) >= 0) {
        (store->*buy)(amount);
        return;
    }
    UnsufficienctAmountPanel::showFor(*this, lacking);
}

void StorePanel::CloseBtnClick() {
    progress::setActive(CurrentPanel, false, *this, "CurrentPanel");
    progress::setActive(PreviousPanel, true, *this, "PreviousPanel");
}

void StorePanel::bind(host::ClassBinder<StorePanel>& b) {
    FIELD(b, GernadPrice);
    FIELD(b, MidKitPrice);
    FIELD(b, GernaCount);
    FIELD(b, CoinsCount);
    FIELD(b, HealthPackets);
    FIELD(b, CurrentPanel);
    FIELD(b, PreviousPanel);
    METHOD(b, PurchaseGernade);
    METHOD(b, PurchaseMeidKit);
    METHOD(b, CloseBtnClick);
}
