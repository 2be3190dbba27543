#include "game/ads/AdManager.h"

host::Ref<AdManager> AdManager::Instance;

void AdManager::ShowSequence(int /*sequenceId*/) {}
void AdManager::ShowBanner() {}
void AdManager::HideBanner() {}

void AdManager::bind(host::ClassBinder<AdManager>& b) {
    METHOD(b, ShowSequence);
    METHOD(b, ShowBanner);
    METHOD(b, HideBanner);
}
