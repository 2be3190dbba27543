/*
 * Passes each test button's press to the registered ad manager, as a slot number or a banner call.
 * The numbers are slots, not AdNetwork values: the Facebook reward button asks for slot 3, while
 * AdNetwork 3 is ADMOBREWARDEDVIDEO.
 */
#include "game/ads/Adtesting.h"

#include "game/ads/AdManager.h"

namespace {

// Without a registered manager the press does nothing, so the panel also works in a scene that has
// none.
template <class Fn> void withManager(Fn&& fn) {
    if (AdManager* manager = AdManager::Instance.get()) fn(*manager);
}

} // namespace

void Adtesting::Admob() {
    withManager([](AdManager& m) { m.ShowSequence(0); });
}
void Adtesting::Kestrel() {
    withManager([](AdManager& m) { m.ShowSequence(1); });
}
void Adtesting::ShowFacebookInit() {
    withManager([](AdManager& m) { m.ShowSequence(2); });
}
void Adtesting::ShowFacebookReward() {
    withManager([](AdManager& m) { m.ShowSequence(3); });
}
void Adtesting::ShowKestrelReward() {
    withManager([](AdManager& m) { m.ShowSequence(4); });
}
void Adtesting::ShowAdmonReward() {
    withManager([](AdManager& m) { m.ShowSequence(5); });
}
void Adtesting::ShowBanner_01() {
    withManager([](AdManager& m) { m.ShowBanner(); });
}
void Adtesting::ShowBanner_02() {
    withManager([](AdManager& m) { m.ShowBanner02(); });
}
void Adtesting::ShowBanner_Rect() {
    withManager([](AdManager& m) { m.ShowAdmobBannerRectangle(); });
}
void Adtesting::HideBanner() {
    withManager([](AdManager& m) {
        // Both links may be null: the adapter, and the banner view inside it.
        if (m.adMob && m.adMob->bannerView) m.adMob->bannerView->hide();
    });
}
void Adtesting::ShowFacebookBanner() {
    withManager([](AdManager& m) { m.ShowFBBanner(); });
}
