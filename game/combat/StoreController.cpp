/*
 * Keeps the coin balance, health boxes and grenades as fields mirrored in the preferences store.
 * Operations that touch the balance or the counts call load first, so a caller may arrive before
 * awake has run. Purchases pass their cost to ConsumeCoins. Separately, update raises the saved
 * record as score grows, and the watch-video methods set item flags that UnsufficienctAmountPanel
 * later reads.
 */
#include "game/combat/StoreController.h"

#include "game/menus/ConnectionavailabiltyModified.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"

host::Ref<StoreController> StoreController::Instance;

void StoreController::awake() {
    Instance = this;
    load();
}

void StoreController::load() {
    if (m_loaded) return;
    m_loaded = true;
    const host::PrefsStore& prefs = engine().prefs();
    highscore = PrefKeys::get(prefs, PrefKeys::HighScore);
    totalScore = PrefKeys::get(prefs, PrefKeys::TotalScore);
    TotalHealthPackets = PrefKeys::get(prefs, PrefKeys::HealthBoxes);
    TotalGernades = PrefKeys::get(prefs, PrefKeys::TotalGernades);
}

// Saves just on frames that beat the record: from 300, a score of 350 writes 350 once, and the
// next frame finds them equal and returns.
void StoreController::update() {
    if (score <= highscore) return;
    highscore = score;
    PrefKeys::set(engine().prefs(), PrefKeys::HighScore, highscore);
}

void StoreController::PurchasCoins(float Amount) {
    // Without this, 50 coins added before the saved 500 were read would be saved as a balance of
    // 50, not 550.
    load();
    score += Amount;
    totalScore += Amount;
    PrefKeys::set(engine().prefs(), PrefKeys::TotalScore, totalScore);
}

// The caller gets no sign of a refusal. The negated comparison also turns away NaN, and an amount
// equal to the balance passes, leaving 0.
void StoreController::ConsumeCoins(float Amount) {
    load();
    // A negative charge would be a credit.
    if (!(Amount >= 0) || totalScore < Amount) return;
    totalScore -= Amount;
    PrefKeys::set(engine().prefs(), PrefKeys::TotalScore, totalScore);
}

void StoreController::PurchaseHealthBoxes(int Amount) {
    load();
    if (!acceptsAmount(Amount, "PurchaseHealthBoxes")) return;
    TotalHealthPackets += Amount;
    // The charge is all or nothing: 3 boxes ask for 300 coins, and a balance of 250 stays at 250.
    ConsumeCoins(supplyPrice * static_cast<float>(Amount));
    PrefKeys::set(engine().prefs(), PrefKeys::HealthBoxes, TotalHealthPackets);
}

void StoreController::ConsumeHealthBoxes(int Amount) {
    load();
    if (!acceptsAmount(Amount, "ConsumeHealthBoxes") || TotalHealthPackets < Amount) return;
    TotalHealthPackets -= Amount;
    PrefKeys::set(engine().prefs(), PrefKeys::HealthBoxes, TotalHealthPackets);
}

void StoreController::PurchaseGernades(int amount) {
    load();
    if (!acceptsAmount(amount, "PurchaseGernades")) return;
    ConsumeCoins(supplyPrice * static_cast<float>(amount));
    TotalGernades = PrefKeys::add(engine().prefs(), PrefKeys::TotalGernades, amount);
}

void StoreController::ConsumeGernades(int Amount) {
    load();
    if (!acceptsAmount(Amount, "ConsumeGernades")) return;
    host::PrefsStore& prefs = engine().prefs();
    // The saved count replaces the field before the comparison, so the saved value decides. When
    // it is too low, the write below stores it unchanged.
    TotalGernades = PrefKeys::get(prefs, PrefKeys::TotalGernades);
    if (TotalGernades >= Amount) TotalGernades -= Amount;
    PrefKeys::set(prefs, PrefKeys::TotalGernades, TotalGernades);
}

bool StoreController::acceptsAmount(int amount, const char* operation) const {
    if (amount >= 0) return true;
    host::logError(progress::describe(*this) + ": " + operation + " was asked for " + std::to_string(amount) +
                   " items; the amount must not be negative");
    return false;
}

void StoreController::WatchVideo_Health() {
    watchVideo(PrefKeys::Health);
}

void StoreController::WatchVideo_Gernade() {
    watchVideo(PrefKeys::Gernades);
}

void StoreController::WatchVideo_Coins() {
    watchVideo(PrefKeys::Coins);
}

void StoreController::watchVideo(PrefKeys::IntKey itemKey) {
    ConnectionavailabiltyModified* connection = ConnectionavailabiltyModified::share.get();
    // With no connectivity component there is no panel to show either, so the click does nothing.
    if (!connection) return;
    if (connection->InternetConectionAvailable() && IsAdReady)
        PrefKeys::set(engine().prefs(), itemKey, 1);
    else
        connection->ShowNonetworkPanel();
}

void StoreController::SkipBtnClick() {
    if (engine().time().timeScale != 1) engine().setTimeScale(1);
}

void StoreController::bind(host::ClassBinder<StoreController>& b) {
    FIELD(b, score);
    FIELD(b, totalScore);
    FIELD(b, highscore);
    FIELD(b, TotalHealthPackets);
    FIELD(b, TotalGernades);
    FIELD(b, IsAdReady);
    METHOD(b, PurchaseHealthBoxes);
    METHOD(b, ConsumeHealthBoxes);
    METHOD(b, PurchaseGernades);
    METHOD(b, ConsumeGernades);
    METHOD(b, WatchVideo_Health);
    METHOD(b, WatchVideo_Gernade);
    METHOD(b, WatchVideo_Coins);
    METHOD(b, SkipBtnClick);
}
