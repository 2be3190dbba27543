/*
 * Adds the advertising components to the shared class registry; a new component class needs its
 * own line here to be found there.
 */
#include "game/ads/RegisterAds.h"

#include "game/ads/AdManager.h"
#include "game/ads/Adtesting.h"
#include "game/ads/FBManager.h"
#include "game/ads/GameAds.h"
#include "game/ads/adLink.h"

void registerAdsClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, AdManager);
    REGISTER_CLASS(registry, FBManager);
    REGISTER_CLASS(registry, GameAds);
    REGISTER_CLASS(registry, adLink);
    REGISTER_CLASS(registry, Adtesting);
}
