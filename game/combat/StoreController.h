#pragma once
// The combat screens' coin balance and supplies, kept apart from the truck game's cash. Every
// change is saved at once ("TotalScore", "HealthBoxes", "TotalGernades"); `score` counts only the
// coins earned since the scene started, and the best such count is kept as "HighScore".
//
// A health box or grenade is charged 100 coins through ConsumeCoins, and the items are added even
// when the balance refuses the charge: the first mission's starter supplies are granted that way.
#include "game/progress/PrefKeys.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

class StoreController : public host::Component {
public:
    /// Coins charged per health box and per grenade.
    static constexpr float supplyPrice = 100;

    /// The store controller that woke last.
    static host::Ref<StoreController> Instance;

    float score = 0;      ///< coins earned since the scene started
    float totalScore = 0; ///< the balance
    float highscore = 0;
    int TotalHealthPackets = 0;
    int TotalGernades = 0;
    bool IsAdReady = false; ///< scene setting; nothing changes it

    /// Registered and loaded when woken rather than at start: the mission placement buys the first
    /// mission's supplies while the scene wakes.
    void awake() override;
    void update() override;

    void PurchasCoins(float Amount);
    /// Subtracts `Amount` when the balance covers it; otherwise (or for a negative amount) nothing.
    void ConsumeCoins(float Amount);
    void PurchaseHealthBoxes(int Amount);
    void ConsumeHealthBoxes(int Amount);
    void PurchaseGernades(int amount);
    void ConsumeGernades(int Amount);
    void WatchVideo_Health();
    void WatchVideo_Gernade();
    void WatchVideo_Coins();
    void SkipBtnClick();

    static void bind(host::ClassBinder<StoreController>& b);

private:
    /// Reads the saved values, once; operations called before this object woke read them first.
    void load();
    bool acceptsAmount(int amount, const char* operation) const;
    /// Online with an advert ready: flags the item the video is for; otherwise the no-network panel.
    void watchVideo(PrefKeys::IntKey itemKey);
    bool m_loaded = false;
};
