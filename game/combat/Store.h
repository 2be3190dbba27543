#pragma once
// The weapon store: browse the weapons one at a time, buy a locked one with coins and equip an
// unlocked one. Weapon 0 is unlocked the first time a store starts on an installation. Ownership
// is saved per weapon ("Weapon_" + N), the equipped weapon as "SlectedWeaponIndex" (which also
// picks the player of a combat mission and the truck paint).
#include "game/combat/Weapon.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class SceneObject;
class Text;
} // namespace host

class Store : public host::Component {
public:
    /// The weapon store that woke last.
    static host::Ref<Store> share;

    std::vector<Weapon> AllWeapons;
    /// One display object and one info object per weapon, in the order of AllWeapons.
    std::vector<host::Ref<host::SceneObject>> AllWeapon3DMesh;
    std::vector<host::Ref<host::SceneObject>> WeaponInfo;
    int currentWeaponindex = 0;   ///< the weapon on display
    int unlockedweaponsIndex = 0; ///< weapons bought so far, as saved
    int CurrentSelected = 0;      ///< the equipped weapon
    host::Ref<host::SceneObject> ConfirmPurchasepanel;
    host::Ref<host::SceneObject> BuyButton;
    host::Ref<host::SceneObject> EquipedButton;
    host::Ref<host::Text> WeaponPrice;
    host::Ref<host::SceneObject> Currentpanel; ///< the store itself
    host::Ref<host::SceneObject> PrevPanel;    ///< where Back goes
    host::Ref<host::SceneObject> NextPanel;    ///< where equipping goes

    void awake() override;
    void start() override;
    void update() override;

    void NextWeaponBtnClick();
    void PreviousWeaponBtnClick();
    void PurchaseBtnClick();
    void PurchaseYes();
    void PurchaseCancel();
    void EquipButtonClick();
    void BackBtnClick();
    void weaponIndex(int index);

    /// Lock states from the saved keys: 1 unlocked, 0 locked, anything else leaves the state.
    void UnlockedWeapons();
    /// Shows weapon `Index` (clamped into the list) and only it.
    void WeaponShow(int Index);
    void UpdateWeaponInfo(int Index);

    static void bind(host::ClassBinder<Store>& b);

private:
    /// The weapon on display, or null (reported) when the list has no such entry.
    Weapon* shownWeapon();
};
