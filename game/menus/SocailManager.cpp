/*
 * Drives one menu screen: starting it sets game time running and hides the exit panel, after which
 * button methods open links, show or hide panels and request adverts. The cash label is polled
 * from the preferences, so it follows a changed balance without being told.
 */
#include "game/menus/SocailManager.h"

#include "game/ads/AdManager.h"
#include "game/progress/PrefKeys.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/ui/Text.h"

namespace {

void setShown(const host::Ref<host::SceneObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

// With no live advert manager the request is dropped without a message.
void requestSlot(int slot) {
    if (AdManager* manager = AdManager::Instance.get()) manager->ShowSequence(slot);
}

} // namespace

void SocailManager::start() {
    // The time scale belongs to the engine, so a pause left by earlier play would otherwise still
    // hold here.
    engine().setTimeScale(1);
    setShown(exitPanal, false);
}

void SocailManager::update() {
    // The label is rewritten on frames 0, 10, 20 and so on, so a new balance can show up to ten
    // frames late.
    if (engine().time().frameCount % cashRefreshFrames != 0 || !totalcoins) return;
    totalcoins->text = std::to_string(PrefKeys::get(engine().prefs(), PrefKeys::PLAYER_CASH));
}

void SocailManager::more(std::string link) {
    host::Device::of(engine()).openURL(link);
}

void SocailManager::privacy(std::string link) {
    host::Device::of(engine()).openURL(link);
}

void SocailManager::rateUs(std::string link) {
    auto& device = host::Device::of(engine());
    // The link must end where the application identifier can follow it directly, since nothing is
    // put between them.
    device.openURL(link + device.applicationIdentifier());
}

void SocailManager::gotoLevel(std::string /*levelName*/) {
    setShown(loading, true);
    requestSlot(0);
}

void SocailManager::getUserName() {
    PrefKeys::set(engine().prefs(), PrefKeys::playerName, "");
}

void SocailManager::exit() {
    setShown(exitPanal, true);
}

void SocailManager::yes() {
    host::Device::of(engine()).quit();
    // Matters only where the quit call returns and the menu stays on screen.
    setShown(exitPanal, false);
}

void SocailManager::no() {
    setShown(exitPanal, false);
}

void SocailManager::quitGame() {
    host::Device::of(engine()).quit();
}

void SocailManager::showRewardVideo() {
    requestSlot(2);
}

void SocailManager::bind(host::ClassBinder<SocailManager>& b) {
    FIELD(b, loading);
    FIELD(b, totalcoins);
    FIELD(b, exitPanal);
    METHOD(b, more);
    METHOD(b, privacy);
    METHOD(b, rateUs);
    METHOD(b, gotoLevel);
    METHOD(b, getUserName);
    METHOD(b, exit);
    METHOD(b, yes);
    METHOD(b, no);
    METHOD(b, quitGame);
    METHOD(b, showRewardVideo);
}
