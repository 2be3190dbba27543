/*
 * Opens a pausing panel for a refused purchase and picks its picture from the saved item flags.
 * showFor is the static way in, acting on the shared panel; closing restores time and clears the
 * flags. The watch-video methods go through connection, which prefers the registered connectivity
 * component over the one found in start, and they use its no-network panel when no video can be
 * offered.
 */
#include "game/combat/UnsufficienctAmountPanel.h"

#include "game/menus/ConnectionavailabiltyModified.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"

#include <cstddef>

host::Ref<UnsufficienctAmountPanel> UnsufficienctAmountPanel::share;

void UnsufficienctAmountPanel::awake() {
    share = this;
    ConnectionavailabiltyModified::insufficientAmountPanel = this;
    // The connectivity class can close this panel through a plain component reference. The cast
    // holds only because the reference set above is a panel of this type; replace both together.
    ConnectionavailabiltyModified::closeInsufficientAmountPanel = [](host::Component& panel) {
        static_cast<UnsufficienctAmountPanel&>(panel).closeUnsuffienPanel();
    };
}

void UnsufficienctAmountPanel::start() {
    // Set again, so among several panels the one that starts last becomes the shared one.
    share = this;
    if (!ConnectionavailabiltyModified::share)
        _instance = engine().findComponent<ConnectionavailabiltyModified>();
}

void UnsufficienctAmountPanel::ShowUnsuffienPanel() {
    const host::PrefsStore& prefs = engine().prefs();
    // Coins is the default: picture 2 when neither flag is 1. Health wins if both are set, giving
    // picture 0.
    std::size_t icon = 2;
    if (PrefKeys::get(prefs, PrefKeys::Health) == 1)
        icon = 0;
    else if (PrefKeys::get(prefs, PrefKeys::Gernades) == 1)
        icon = 1;
    // A missing image or picture is not fatal: the panel still opens and time still stops.
    if (host::Image* image = progress::require(TargetImage, *this, "TargetImage")) {
        if (icon < itmeIcons.size())
            image->sprite = itmeIcons[icon];
        else
            host::logError(progress::describe(*this) + ": 'itmeIcons' has no picture " +
                           std::to_string(icon) + " (health, grenade, coins)");
    }
    progress::setActive(thisPanel, true, *this, "thisPanel");
    engine().setTimeScale(0);
}

void UnsufficienctAmountPanel::closeUnsuffienPanel() {
    progress::setActive(thisPanel, false, *this, "thisPanel");
    // Time returns to full speed, whatever the scale was before the panel opened.
    engine().setTimeScale(1);
    host::PrefsStore& prefs = engine().prefs();
    PrefKeys::set(prefs, PrefKeys::Health, 0);
    PrefKeys::set(prefs, PrefKeys::Gernades, 0);
    PrefKeys::set(prefs, PrefKeys::Coins, 0);
}

void UnsufficienctAmountPanel::WatchVide() {
    ConnectionavailabiltyModified* online = connection();
    if (online && online->InternetConectionAvailable() && AdReady) return;
    if (ConnectionavailabiltyModified* registered = ConnectionavailabiltyModified::share.get()) {
        registered->ShowNonetworkPanel();
        return;
    }
    // Closing comes first, so time runs and the flags are clear before the other panel is asked to
    // show.
    closeUnsuffienPanel();
    if (ConnectionavailabiltyModified* found = _instance.get()) found->ShowNonetworkPanel();
}

void UnsufficienctAmountPanel::WatchVidecoins() {
    watchFor(PrefKeys::Coins);
}

void UnsufficienctAmountPanel::WatchVide_Grenade() {
    watchFor(PrefKeys::Gernades);
}

void UnsufficienctAmountPanel::WatchVide_Health() {
    watchFor(PrefKeys::Health);
}

void UnsufficienctAmountPanel::watchFor(PrefKeys::IntKey item) {
    ConnectionavailabiltyModified* online = connection();
    if (!online) {
        host::logError(progress::describe(*this) + ": the scene has no ConnectionavailabiltyModified");
        return;
    }
    if (online->InternetConectionAvailable() && AdReady)
        PrefKeys::set(engine().prefs(), item, 1);
    else
        online->ShowNonetworkPanel();
}

ConnectionavailabiltyModified* UnsufficienctAmountPanel::connection() const {
    if (ConnectionavailabiltyModified* registered = ConnectionavailabiltyModified::share.get())
        return registered;
    return _instance.get();
}

void UnsufficienctAmountPanel::showFor(host::Component& caller, PrefKeys::IntKey lacking) {
    if (UnsufficienctAmountPanel* panel = share.get())
        panel->ShowUnsuffienPanel();
    else
        host::logError(progress::describe(caller) + ": the scene has no UnsufficienctAmountPanel");
    // Written through the caller's engine, so the flag is set even when no panel exists.
    PrefKeys::set(caller.engine().prefs(), lacking, 1);
}

void UnsufficienctAmountPanel::bind(host::ClassBinder<UnsufficienctAmountPanel>& b) {
    FIELD(b, thisPanel);
    FIELD(b, AdReady);
    FIELD(b, _instance);
    FIELD(b, itmeIcons);
    FIELD(b, TargetImage);
    METHOD(b, ShowUnsuffienPanel);
    METHOD(b, closeUnsuffienPanel);
    METHOD(b, WatchVide);
    METHOD(b, WatchVidecoins);
    METHOD(b, WatchVide_Grenade);
    METHOD(b, WatchVide_Health);
}
