#include "game/ads/RegisterAds.h"

#include "game/ads/AdManager.h"

void registerAdsClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, AdManager);
}
