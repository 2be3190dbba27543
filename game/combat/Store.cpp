/*
 * Keeps the weapon list, the saved preferences and the store's panels in step. start() loads the
 * equipped weapon and lock states, and browsing moves currentWeaponindex and redraws through
 * WeaponShow. Buying takes two steps: PurchaseBtnClick checks the balance and asks, then
 * PurchaseYes checks again, charges and unlocks. Purchase and equip both act on the weapon at
 * currentWeaponindex, which shownWeapon resolves.
 */
#include "game/combat/Store.h"

#include "game/combat/NumberText.h"
#include "game/combat/StoreController.h"
#include "game/combat/UnsufficienctAmountPanel.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <cstddef>

host::Ref<Store> Store::share;

namespace {

void setShown(const std::vector<host::Ref<host::SceneObject>>& objects, std::size_t shown) {
    // A list shorter than AllWeapons is fine: when no entry matches the index, its objects are all
    // hidden.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (host::SceneObject* object = objects[i].get()) object->setActive(i == shown);
}

} // namespace

void Store::awake() {
    share = this;
}

void Store::start() {
    host::PrefsStore& prefs = engine().prefs();
    CurrentSelected = PrefKeys::get(prefs, PrefKeys::SlectedWeaponIndex);
    unlockedweaponsIndex = PrefKeys::get(prefs, PrefKeys::UnlockedWeaponIndex);
    // RepeatOnce marks that the first weapon has been granted. The grant is written before
    // UnlockedWeapons reads the keys, or weapon 0 would show as locked on the first run.
    if (PrefKeys::get(prefs, PrefKeys::RepeatOnce) == 0) {
        PrefKeys::set(prefs, PrefKeys::RepeatOnce, 1);
        prefs.setInt(PrefKeys::weaponKey(0), 1);
    }
    UnlockedWeapons();
    WeaponShow(CurrentSelected);
}

void Store::update() {
    // PurchaseYes tests and raises this count, so it is reread on each update to pick up a value
    // saved elsewhere.
    unlockedweaponsIndex = PrefKeys::get(engine().prefs(), PrefKeys::UnlockedWeaponIndex);
}

void Store::UnlockedWeapons() {
    const host::PrefsStore& prefs = engine().prefs();
    for (std::size_t i = 0; i < AllWeapons.size(); ++i) {
        // A weapon without a saved key reads as 0 and is locked, whatever its Locked flag held
        // before.
        const int saved = prefs.getInt(PrefKeys::weaponKey(static_cast<int>(i)), 0);
        if (saved == 1) AllWeapons[i].Locked = false;
        if (saved == 0) AllWeapons[i].Locked = true;
    }
}

void Store::WeaponShow(int Index) {
    if (AllWeapons.empty()) {
        host::logError(progress::describe(*this) + ": 'AllWeapons' is empty, so there is nothing to show");
        return;
    }
    const int last = static_cast<int>(AllWeapons.size()) - 1;
    if (Index < 0 || Index > last) {
        host::logError(progress::describe(*this) + ": there is no weapon " + std::to_string(Index) +
                       " to show; showing weapon " + std::to_string(std::clamp(Index, 0, last)));
        // With five weapons, index 7 becomes 4 and index -1 becomes 0. The empty list was ruled
        // out above, so the upper bound is at least 0.
        Index = std::clamp(Index, 0, last);
    }
    setShown(AllWeapon3DMesh, static_cast<std::size_t>(Index));
    setShown(WeaponInfo, static_cast<std::size_t>(Index));
    UpdateWeaponInfo(Index);
    // Stores the clamped index, so that the next, previous, buy and equip handlers continue from a
    // weapon that exists.
    currentWeaponindex = Index;
}

void Store::UpdateWeaponInfo(int Index) {
    // Saved on every redraw, so browsing alone changes WeponIndex; the equipped weapon has its own
    // key, written in EquipButtonClick.
    PrefKeys::set(engine().prefs(), PrefKeys::WeponIndex, Index);
    if (Index < 0 || static_cast<std::size_t>(Index) >= AllWeapons.size()) {
        host::logError(progress::describe(*this) + ": there is no weapon " + std::to_string(Index));
        return;
    }
    Weapon& weapon = AllWeapons[static_cast<std::size_t>(Index)];
    host::Text* price = progress::require(WeaponPrice, *this, "WeaponPrice");
    if (!weapon.Locked) {
        if (host::SceneObject* badge = weapon.LockedTitle.get()) badge->setActive(false);
        if (Index == CurrentSelected) weapon.Selected = true;
        // An owned weapon shows no amount: the label reads "Selected" for the equipped one and "$"
        // for the others. CurrentSelected must therefore be loaded before the first WeaponShow.
        if (price) price->text = Index == CurrentSelected ? "Selected" : "$";
        progress::setActive(BuyButton, false, *this, "BuyButton");
        progress::setActive(EquipedButton, true, *this, "EquipedButton");
    } else {
        if (host::SceneObject* badge = weapon.LockedTitle.get()) badge->setActive(true);
        progress::setActive(BuyButton, true, *this, "BuyButton");
        progress::setActive(EquipedButton, false, *this, "EquipedButton");
        if (price) price->text = combat::decimalText(weapon.price);
    }
}

void Store::NextWeaponBtnClick() {
    // Stops at the last weapon without wrapping round. The size is cast to int before the
    // subtraction, so an empty list gives -1 and not a huge unsigned number.
    if (currentWeaponindex < static_cast<int>(AllWeapons.size()) - 1) ++currentWeaponindex;
    WeaponShow(currentWeaponindex);
}

void Store::PreviousWeaponBtnClick() {
    if (currentWeaponindex > 0) --currentWeaponindex;
    WeaponShow(currentWeaponindex);
}

void Store::PurchaseBtnClick() {
    const Weapon* weapon = shownWeapon();
    StoreController* coins = StoreController::Instance.get();
    if (!weapon) return;
    if (!coins) {
        host::logError(progress::describe(*this) + ": the scene has no StoreController to pay with");
        return;
    }
    // Only opens the confirmation; nothing is charged yet. A balance equal to the price is enough:
    // 100 - 100 gives 0, which passes.
    if (coins->totalScore - weapon->price >= 0)
        progress::setActive(ConfirmPurchasepanel, true, *this, "ConfirmPurchasepanel");
    else
        UnsufficienctAmountPanel::showFor(*this, PrefKeys::Coins);
}

void Store::PurchaseYes() {
    Weapon* weapon = shownWeapon();
    StoreController* coins = StoreController::Instance.get();
    if (!weapon) return;
    if (!coins) {
        host::logError(progress::describe(*this) + ": the scene has no StoreController to pay with");
        return;
    }
    // Closed before the checks below, so the dialog also goes away when the sale is refused.
    progress::setActive(ConfirmPurchasepanel, false, *this, "ConfirmPurchasepanel");
    // Only a weapon still locked is sold, and only when the balance still covers it: the charge
    // and the unlock go together.
    if (!weapon->Locked) return;
    if (coins->totalScore < weapon->price) {
        UnsufficienctAmountPanel::showFor(*this, PrefKeys::Coins);
        return;
    }
    // The charge must come before the price is set to 0, or the weapon would cost nothing.
    coins->ConsumeCoins(weapon->price);
    weapon->Locked = false;
    weapon->price = 0;
    host::PrefsStore& prefs = engine().prefs();
    // The key comes from indexofweapon, while UnlockedWeapons reads keys by list position, so the
    // two must agree: a weapon at position 2 with indexofweapon 3 would be saved under 3 and
    // locked again on the next read.
    prefs.setInt(PrefKeys::weaponKey(weapon->indexofweapon), 1);
    // The count stops at the list size minus one, which fits weapon 0 being granted for free: five
    // weapons allow a count of up to 4.
    if (unlockedweaponsIndex < static_cast<int>(AllWeapons.size()) - 1) {
        ++unlockedweaponsIndex;
        PrefKeys::set(prefs, PrefKeys::UnlockedWeaponIndex, unlockedweaponsIndex);
        UnlockedWeapons();
    }
    // Redraws the weapon now that it is unlocked, which swaps the buy button for the equip button
    // and replaces the price.
    UpdateWeaponInfo(currentWeaponindex);
}

void Store::PurchaseCancel() {
    progress::setActive(ConfirmPurchasepanel, false, *this, "ConfirmPurchasepanel");
}

void Store::EquipButtonClick() {
    Weapon* weapon = shownWeapon();
    if (!weapon || weapon->Locked) return;
    // Clears the mark on the whole list first, because UpdateWeaponInfo only ever sets Selected
    // and would leave the previous weapon marked.
    for (Weapon& other : AllWeapons)
        other.Selected = false;
    weapon->Selected = true;
    CurrentSelected = currentWeaponindex;
    PrefKeys::set(engine().prefs(), PrefKeys::SlectedWeaponIndex, CurrentSelected);
    progress::setActive(Currentpanel, false, *this, "Currentpanel");
    progress::setActive(NextPanel, true, *this, "NextPanel");
}

void Store::BackBtnClick() {
    progress::setActive(Currentpanel, false, *this, "Currentpanel");
    progress::setActive(PrevPanel, true, *this, "PrevPanel");
}

// Changes the index without redrawing or checking it; a value outside the list is reported by
// shownWeapon when a purchase or equip uses it, and clamped by WeaponShow.
void Store::weaponIndex(int index) {
    currentWeaponindex = index;
}

// The pointer leads into AllWeapons itself, so changes through it alter the list, and it must not
// be kept across a resize of that vector.
Weapon* Store::shownWeapon() {
    if (currentWeaponindex >= 0 && static_cast<std::size_t>(currentWeaponindex) < AllWeapons.size())
        return &AllWeapons[static_cast<std::size_t>(currentWeaponindex)];
    host::logError(progress::describe(*this) + ": there is no weapon " + std::to_string(currentWeaponindex));
    return nullptr;
}

void Store::bind(host::ClassBinder<Store>& b) {
    FIELD(b, AllWeapons);
    FIELD(b, AllWeapon3DMesh);
    FIELD(b, WeaponInfo);
    FIELD(b, currentWeaponindex);
    FIELD(b, unlockedweaponsIndex);
    FIELD(b, CurrentSelected);
    FIELD(b, ConfirmPurchasepanel);
    FIELD(b, BuyButton);
    FIELD(b, EquipedButton);
    FIELD(b, WeaponPrice);
    FIELD(b, Currentpanel);
    FIELD(b, PrevPanel);
    FIELD(b, NextPanel);
    METHOD(b, NextWeaponBtnClick);
    METHOD(b, PreviousWeaponBtnClick);
    METHOD(b, PurchaseBtnClick);
    METHOD(b, PurchaseYes);
    METHOD(b, PurchaseCancel);
    METHOD(b, EquipButtonClick);
    METHOD(b, BackBtnClick);
    METHOD(b, weaponIndex);
}
