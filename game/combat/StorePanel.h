#pragma once
// The supplies store: grenades and health boxes for coins, with the counts and the balance shown
// while the game runs. Affordability is tested against this panel's prices; the charge itself is
// the store controller's (see StoreController).
#include "game/progress/PrefKeys.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
class Text;
} // namespace host

class StoreController;

class StorePanel : public host::Component {
public:
    float GernadPrice = 0; ///< coins per grenade, for the affordability test
    float MidKitPrice = 0; ///< coins per health box, for the affordability test
    host::Ref<host::Text> GernaCount;
    host::Ref<host::Text> CoinsCount;
    host::Ref<host::Text> HealthPackets;
    host::Ref<host::SceneObject> CurrentPanel;
    host::Ref<host::SceneObject> PreviousPanel;

    void update() override;

    void PurchaseGernade(int amount);
    void PurchaseMeidKit(int amount);
    void CloseBtnClick();

    static void bind(host::ClassBinder<StorePanel>& b);

private:
    /// Buys through `buy` when `price` x `amount` is affordable; otherwise opens the
    /// insufficient-amount panel and then flags `lacking`.
    void purchase(int amount, float price, void (StoreController::*buy)(int), PrefKeys::IntKey lacking);
};
