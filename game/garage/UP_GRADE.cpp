/*
 * Shows and sells upgrades for the garage's selected truck, with one set of helpers serving four
 * stats through tables of member pointers. On start the sliders load from the store, an owned
 * truck's values are published to the statics, and the garage's sliders copy them. A purchase
 * checks the price list, then the cash, then the scene data, and only after that writes the store
 * and reloads the panel. The selected truck comes from the garage, so without one the texts and
 * purchases do nothing.
 */
#include "game/garage/UP_GRADE.h"

#include "game/garage/GarageUi.h"
#include "game/garage/vehicleLockManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <array>
#include <optional>
#include <string>

host::Ref<UP_GRADE> UP_GRADE::instance;

namespace {

/// Trucks 0 to 3 have upgrades; the rest of the catalogue has none.
constexpr std::size_t upgradableTrucks = 4;
/// What one purchase adds to a stat.
constexpr float statStep = 0.1f;

using PropertyKey = std::string UP_GRADE::UpGradeProperties::*;
using TextField = host::Ref<host::Text> UP_GRADE::*;
using SliderField = host::Ref<host::Slider> UP_GRADE::*;

/// How one stat is wired through the panel; the four stats differ only in these.
struct Stat {
    const char* pricesField; ///< for messages
    // The panel's own slider; its kept value is the base a purchase adds to.
    SliderField slider;
    host::Ref<host::Slider> vehicleLockManager::*garageSlider;
    // Points at one of the Selected statics, which outlive the panel.
    float* published;
    // Picks the key name out of a truck's UpGradeProperties, so stat keys come from scene data
    // while level keys are fixed in code.
    PropertyKey statKey;
    // Indexed by truck. The size 4 here and in levels matches upgradableTrucks, so a change to one
    // needs all three changed.
    const std::array<PrefKeys::IntKey, 4>* levelKeys;
    // The panel's level fields by truck: for handling, truck 2 is HC.
    std::array<int UP_GRADE::*, 4> levels;
    // Gives null when the scene has no list for the truck; an empty list still gives a pointer,
    // and awake reports the two cases apart.
    const std::vector<int>* (*prices)(const UP_GRADE&, std::size_t truck);
    TextField priceText;
    TextField levelText;
    TextField levelUpText;
};

// The price records are separate types with differently named vectors, so the caller passes the
// member to read. The result points into the panel's own data and holds only while those vectors
// are not resized.
template <class R>
const std::vector<int>* listOf(const std::vector<R>& lists, std::size_t truck, std::vector<int> R::*member) {
    return truck < lists.size() ? &(lists[truck].*member) : nullptr;
}

// The initialisers follow the field order of Stat. The three texts at the end share one type, so
// swapping two of them would still compile and show the wrong value in each.
const Stat handlingStat{
    "mhandlingValues",
    &UP_GRADE::handling,
    &vehicleLockManager::handlingSlider,
    &UP_GRADE::SelectedHandling,
    &UP_GRADE::UpGradeProperties::handling,
    &PrefKeys::handlingUpgrades,
    {&UP_GRADE::Ha, &UP_GRADE::HB, &UP_GRADE::HC, &UP_GRADE::HD},
    [](const UP_GRADE& u, std::size_t t) {
        return listOf(u.mhandlingValues, t, &UP_GRADE::handlingValues::handlingPurchasingValues);
    },
    &UP_GRADE::handPurchasingButton,
    &UP_GRADE::handlingLevelText,
    &UP_GRADE::handleLevelUptext,
};

// The level fields must run from A to D for trucks 0 to 3; two swapped entries would put one
// truck's level in another's field.
const Stat accerlarationStat{
    "mAccerlarationValues",
    &UP_GRADE::accerlaration,
    &vehicleLockManager::accerlarationSlider,
    &UP_GRADE::SelectedAccerlaration,
    &UP_GRADE::UpGradeProperties::accerlaration,
    &PrefKeys::accerUpgrades,
    {&UP_GRADE::AA, &UP_GRADE::AB, &UP_GRADE::AC, &UP_GRADE::AD},
    [](const UP_GRADE& u, std::size_t t) {
        return listOf(u.mAccerlarationValues, t,
                      &UP_GRADE::accerlarationValue::accerlarationPurchasingvalues);
    },
    &UP_GRADE::accerlarationPurchasingButton,
    &UP_GRADE::accerlarationLevelText,
    &UP_GRADE::accerlarationLevelUpText,
};

const Stat powerStat{
    "mPowerValues",
    &UP_GRADE::power,
    &vehicleLockManager::powerSlider,
    &UP_GRADE::SelectedPower,
    &UP_GRADE::UpGradeProperties::power,
    &PrefKeys::powerUpgrades,
    {&UP_GRADE::PA, &UP_GRADE::PB, &UP_GRADE::PC, &UP_GRADE::PD},
    [](const UP_GRADE& u, std::size_t t) {
        return listOf(u.mPowerValues, t, &UP_GRADE::powerValues::powerPurchasingValues);
    },
    &UP_GRADE::powerPurchasingButton,
    &UP_GRADE::powerLevelText,
    &UP_GRADE::powerLevelUpText,
};

const Stat nitroStat{
    "mNitroValues",
    &UP_GRADE::nitro,
    &vehicleLockManager::nitroSlider,
    &UP_GRADE::SelectedNitro,
    &UP_GRADE::UpGradeProperties::nitro,
    &PrefKeys::nitroUpgrades,
    {&UP_GRADE::NA, &UP_GRADE::NB, &UP_GRADE::NC, &UP_GRADE::ND},
    [](const UP_GRADE& u, std::size_t t) {
        return listOf(u.mNitroValues, t, &UP_GRADE::nitroValues::nitroPurchasingVaues);
    },
    &UP_GRADE::nitroPurchasingButton,
    &UP_GRADE::nitroLevelText,
    &UP_GRADE::nitroLevelUpText,
};

// Both awake and UpGradePanel walk this list, so a stat left out would be neither checked, loaded,
// published nor mirrored.
const std::array<const Stat*, 4> stats{&handlingStat, &accerlarationStat, &powerStat, &nitroStat};

/// The garage's selected truck when it has upgrades, else nothing.
std::optional<std::size_t> upgradableSelection() {
    // The index is read afresh on each call, so texts and purchases follow the garage's selection,
    // not the truck last passed to UpGradePanel.
    const vehicleLockManager* garage = vehicleLockManager::instance.get();
    if (!garage || garage->index < 0 || static_cast<std::size_t>(garage->index) >= upgradableTrucks)
        return {};
    return static_cast<std::size_t>(garage->index);
}

/// The price shown at `level`. A saved level past the list (a list shortened since) shows the top
/// price, as the top level does; a negative one the first.
std::optional<int> priceAt(const std::vector<int>* prices, int level) {
    // Past this test last is at least 0, so the clamp below lands on a real element.
    if (!prices || prices->empty()) return {};
    const int last = static_cast<int>(prices->size()) - 1;
    // With prices 100, 200, 300 last is 2: level 1 gives 200, level 5 gives 300 and level -1 gives
    // 100.
    return (*prices)[static_cast<std::size_t>(level < 0 ? 0 : level > last ? last : level)];
}

void showTexts(const UP_GRADE& panel, const Stat& stat, std::size_t truck, int level) {
    garage::write(panel.*stat.levelText, std::to_string(level));
    const std::optional<int> price = priceAt(stat.prices(panel, truck), level);
    // Without a price the text is emptied, so another truck's price does not stay on show.
    garage::write(panel.*stat.priceText, price ? std::to_string(*price) : std::string());
    garage::write(panel.*stat.levelUpText, std::to_string(level));
}

void refreshTexts(UP_GRADE& panel, const Stat& stat) {
    const std::optional<std::size_t> truck = upgradableSelection();
    // A truck without upgrades leaves the texts and level fields as they were.
    if (!truck) return;
    const int level = PrefKeys::get(panel.engine().prefs(), (*stat.levelKeys)[*truck]);
    // The subscript binds first and yields a member pointer, which is then applied to the panel.
    panel.*stat.levels[*truck] = level;
    showTexts(panel, stat, *truck, level);
}

// Sells one level of the stat for the selected truck. Each check that can refuse comes before the
// first write to the store, so a refused purchase leaves cash, stat and level there unchanged.
void buyLevel(UP_GRADE& panel, const Stat& stat) {
    const std::optional<std::size_t> truck = upgradableSelection();
    if (!truck) return;
    // The dereference holds because upgradableSelection gives a truck only when the garage exists.
    vehicleLockManager& garage = *vehicleLockManager::instance;
    host::PrefsStore& prefs = panel.engine().prefs();
    int level = PrefKeys::get(prefs, (*stat.levelKeys)[*truck]);
    panel.*stat.levels[*truck] = level;

    const std::vector<int>* prices = stat.prices(panel, *truck);
    const int count = prices ? static_cast<int>(prices->size()) : 0;
    // The last price is never charged: three prices allow purchases at levels 0 and 1, and level 2
    // is the top. A missing or empty list is treated as the top too. This comes before the cash
    // test, so a full stat shows the limit notice even when cash is short.
    if (count == 0 || level >= count - 1) {
        garage::show(garage.maxLimit, true);
        return;
    }
    // The list is not empty here, so priceAt has a value. A negative saved level pays the first
    // price.
    const int price = *priceAt(prices, level);
    const int cash = PrefKeys::get(prefs, PrefKeys::PLAYER_CASH);
    // Cash equal to the price is enough, so the balance can reach 0 but not drop below it.
    if (cash < price) {
        garage::show(garage.outOfCash, true);
        return;
    }
    // Without the stat's key name or its slider the new value is unknown: charge nothing.
    const host::Slider* slider = (panel.*stat.slider).get();
    if (*truck >= panel.myUpGrades.size() || !slider) {
        host::logError(progress::describe(panel) + ": truck " + std::to_string(*truck) +
                       " has no stat key in 'myUpGrades' or the stat has no slider; nothing bought");
        return;
    }
    // Relies on the slider still holding this truck's stat, as UpGradePanel left it: from 0.4 this
    // saves 0.5.
    prefs.setFloat(panel.myUpGrades[*truck].*stat.statKey, slider->value() + statStep);
    PrefKeys::set(prefs, PrefKeys::PLAYER_CASH, cash - price);
    // Must follow the stat's write, since it reloads the sliders from the store; called earlier it
    // would show and publish the old value.
    panel.UpGradePanel(static_cast<int>(*truck));
    garage.updateCash();
    // With prices 100, 200, 300, a purchase at level 0 costs 100, saves level 1 and then shows 200
    // as the next price.
    ++level;
    panel.*stat.levels[*truck] = level;
    PrefKeys::set(prefs, (*stat.levelKeys)[*truck], level);
    showTexts(panel, stat, *truck, level);
}

} // namespace

void UP_GRADE::awake() {
    instance = this;
    const std::string self = progress::describe(*this);
    // Gaps in the scene data are logged and the panel carries on; later methods test sizes and
    // references again before using them.
    if (myUpGrades.size() < upgradableTrucks)
        host::logError(self + ": 'myUpGrades' holds " + std::to_string(myUpGrades.size()) +
                       " entries, one is needed for each of the trucks 0 to 3");
    for (const Stat* stat : stats) {
        for (std::size_t t = 0; t < upgradableTrucks; ++t) {
            // Uses the same lookup as a purchase, so a list reported here is one that would block
            // buying.
            const std::vector<int>* prices = stat->prices(*this, t);
            if (!prices)
                host::logError(self + ": '" + stat->pricesField + "' has no price list for truck " +
                               std::to_string(t));
            else if (prices->empty())
                host::logError(self + ": '" + stat->pricesField + "/" + std::to_string(t) +
                               "' is empty; it needs at least the top level's price");
        }
    }
    // A missing slider blocks purchases of its stat, while a missing text only loses its display.
    progress::require(handling, *this, "handling");
    progress::require(accerlaration, *this, "accerlaration");
    progress::require(power, *this, "power");
    progress::require(nitro, *this, "nitro");
    progress::require(handPurchasingButton, *this, "handPurchasingButton");
    progress::require(handlingLevelText, *this, "handlingLevelText");
    progress::require(handleLevelUptext, *this, "handleLevelUptext");
    progress::require(accerlarationPurchasingButton, *this, "accerlarationPurchasingButton");
    progress::require(accerlarationLevelText, *this, "accerlarationLevelText");
    progress::require(accerlarationLevelUpText, *this, "accerlarationLevelUpText");
    progress::require(powerPurchasingButton, *this, "powerPurchasingButton");
    progress::require(powerLevelText, *this, "powerLevelText");
    progress::require(powerLevelUpText, *this, "powerLevelUpText");
    progress::require(nitroPurchasingButton, *this, "nitroPurchasingButton");
    progress::require(nitroLevelText, *this, "nitroLevelText");
    progress::require(nitroLevelUpText, *this, "nitroLevelUpText");
}

void UP_GRADE::start() {
    host::PrefsStore& prefs = engine().prefs();
    // Any value but 1 counts as a first run. The flag is set after the defaults, so a start cut
    // short between the two writes the defaults again next time.
    if (PrefKeys::get(prefs, PrefKeys::firstTime) != 1) {
        firstTimeValues();
        PrefKeys::set(prefs, PrefKeys::firstTime, 1);
    }
    // No one writes these four keys; the selected truck's values replace them at once.
    if (host::Slider* s = handling.get()) s->setValue(PrefKeys::get(prefs, PrefKeys::handling));
    if (host::Slider* s = accerlaration.get()) s->setValue(PrefKeys::get(prefs, PrefKeys::accerlaration));
    if (host::Slider* s = power.get()) s->setValue(static_cast<float>(PrefKeys::get(prefs, PrefKeys::power)));
    if (host::Slider* s = nitro.get()) s->setValue(static_cast<float>(PrefKeys::get(prefs, PrefKeys::nitro)));
    const vehicleLockManager* garage = vehicleLockManager::instance.get();
    if (!garage) {
        host::logError(progress::describe(*this) + ": no garage (vehicleLockManager) in the scene; "
                                                   "the panel has no truck to show");
        return;
    }
    // Comes after the defaults are written, because it reads those stats. The text calls take no
    // truck and ask the garage for the same index.
    UpGradePanel(garage->index);
    handleTextes();
    accerlarationTextes();
    powerTextes();
    nitroTextes();
}

void UP_GRADE::firstTimeValues() {
    host::PrefsStore& prefs = engine().prefs();
    // Writes one value per stat and truck, sixteen in all. Saved levels are not touched, so a
    // later call would reset the stats while the levels bought stay counted.
    for (std::size_t t = 0; t < upgradableTrucks; ++t) {
        PrefKeys::set(prefs, PrefKeys::handlingStat[t], 0.4f);
        PrefKeys::set(prefs, PrefKeys::accerlarationStat[t], 0.4f);
        PrefKeys::set(prefs, PrefKeys::powerStat[t], 0.4f);
        // The last truck's nitro starts one step higher.
        PrefKeys::set(prefs, PrefKeys::nitroStat[t], t == 3 ? 0.5f : 0.4f);
    }
}

// Works in three stages: store to sliders, sliders to the published statics, sliders to the
// garage's copies. The later stages read the slider back instead of the store, so they pass on the
// value as the slider keeps it.
void UP_GRADE::UpGradePanel(int i) {
    vehicleLockManager* garage = vehicleLockManager::instance.get();
    // An index outside 0 to 3 skips loading and publishing, but the mirroring below still runs
    // with what the sliders hold.
    if (i >= 0 && static_cast<std::size_t>(i) < upgradableTrucks) {
        const auto truck = static_cast<std::size_t>(i);
        const host::PrefsStore& prefs = engine().prefs();
        // Without the truck's key names the sliders still hold another truck's stats: publish nothing.
        const bool known = truck < myUpGrades.size();
        // A stat key absent from the store loads as 0, not as the first-run default.
        if (known) {
            for (const Stat* stat : stats)
                if (host::Slider* s = (this->*stat->slider).get())
                    s->setValue(prefs.getFloat(myUpGrades[truck].*stat->statKey, 0.0f));
        }
        // Only an owned truck is published: showing one for sale leaves the last owned one's stats.
        const bool owned = garage && truck < garage->cars.size() && !garage->cars[truck].isLocked;
        // A missing garage, or an index past its catalogue, counts as not owned.
        if (known && owned) {
            for (const Stat* stat : stats)
                if (const host::Slider* s = (this->*stat->slider).get()) *stat->published = s->value();
        }
    }
    if (!garage) return;
    for (const Stat* stat : stats) {
        const host::Slider* from = (this->*stat->slider).get();
        host::Slider* to = (garage->*stat->garageSlider).get();
        if (from && to) to->setValue(from->value());
    }
}

// Each wrapper fixes the stat, so bind can offer it as a call without arguments.
void UP_GRADE::handleTextes() {
    refreshTexts(*this, handlingStat);
}
void UP_GRADE::accerlarationTextes() {
    refreshTexts(*this, accerlarationStat);
}
void UP_GRADE::powerTextes() {
    refreshTexts(*this, powerStat);
}
void UP_GRADE::nitroTextes() {
    refreshTexts(*this, nitroStat);
}

// The purchase calls name no truck either: the garage's selection at the moment of the call
// decides who gets the level.
void UP_GRADE::upGradeHandling() {
    buyLevel(*this, handlingStat);
}
void UP_GRADE::upGradeAccerlaration() {
    buyLevel(*this, accerlarationStat);
}
void UP_GRADE::upGradePower() {
    buyLevel(*this, powerStat);
}
void UP_GRADE::upGradeNitro() {
    buyLevel(*this, nitroStat);
}

void UP_GRADE::UpGradeProperties::bind(host::RecordBinder<UpGradeProperties>& b) {
    FIELD(b, handling);
    FIELD(b, accerlaration);
    FIELD(b, power);
    FIELD(b, nitro);
}

void UP_GRADE::handlingValues::bind(host::RecordBinder<handlingValues>& b) {
    FIELD(b, handlingPurchasingValues);
}

void UP_GRADE::accerlarationValue::bind(host::RecordBinder<accerlarationValue>& b) {
    FIELD(b, accerlarationPurchasingvalues);
}

void UP_GRADE::powerValues::bind(host::RecordBinder<powerValues>& b) {
    FIELD(b, powerPurchasingValues);
}

void UP_GRADE::nitroValues::bind(host::RecordBinder<nitroValues>& b) {
    FIELD(b, nitroPurchasingVaues);
}

// The statics are left out: they belong to the class and are filled at run time, not set per
// component.
void UP_GRADE::bind(host::ClassBinder<UP_GRADE>& b) {
    FIELD(b, handling);
    FIELD(b, accerlaration);
    FIELD(b, power);
    FIELD(b, nitro);
    FIELD(b, myUpGrades);
    FIELD(b, mhandlingValues);
    FIELD(b, mAccerlarationValues);
    FIELD(b, mPowerValues);
    FIELD(b, mNitroValues);
    FIELD(b, Ha);
    FIELD(b, HB);
    FIELD(b, HC);
    FIELD(b, HD);
    FIELD(b, AA);
    FIELD(b, AB);
    FIELD(b, AC);
    FIELD(b, AD);
    FIELD(b, PA);
    FIELD(b, PB);
    FIELD(b, PC);
    FIELD(b, PD);
    FIELD(b, NA);
    FIELD(b, NB);
    FIELD(b, NC);
    FIELD(b, ND);
    FIELD(b, handPurchasingButton);
    FIELD(b, handlingLevelText);
    FIELD(b, handleLevelUptext);
    FIELD(b, accerlarationPurchasingButton);
    FIELD(b, accerlarationLevelText);
    FIELD(b, accerlarationLevelUpText);
    FIELD(b, powerPurchasingButton);
    FIELD(b, powerLevelText);
    FIELD(b, powerLevelUpText);
    FIELD(b, nitroPurchasingButton);
    FIELD(b, nitroLevelText);
    FIELD(b, nitroLevelUpText);
    METHOD(b, UpGradePanel);
    METHOD(b, handleTextes);
    METHOD(b, accerlarationTextes);
    METHOD(b, powerTextes);
    METHOD(b, nitroTextes);
    METHOD(b, upGradeHandling);
    METHOD(b, upGradeAccerlaration);
    METHOD(b, upGradePower);
    METHOD(b, upGradeNitro);
    METHOD(b, firstTimeValues);
}
