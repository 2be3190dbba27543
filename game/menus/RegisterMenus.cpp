/*
 * Enters ten menu component classes in the one shared class registry, in a single pass with no
 * other state.
 */
#include "game/menus/RegisterMenus.h"

#include "game/menus/ConnectionavailabiltyModified.h"
#include "game/menus/DifficuiltyController.h"
#include "game/menus/GameModeCotroller.h"
#include "game/menus/MainManueController.h"
#include "game/menus/MusicManager.h"
#include "game/menus/SettingController.h"
#include "game/menus/SettingPanel.h"
#include "game/menus/SocailManager.h"
#include "game/menus/openLink.h"
#include "game/menus/rateUsManager.h"

void registerMenusClasses() {
    auto& registry = host::ClassRegistry::instance();
    // Each class is passed by its type, so a new menu component needs its include above as well as
    // a line here. SocialNetworks has no line because it is not a component.
    REGISTER_CLASS(registry, MainManueController);
    REGISTER_CLASS(registry, ConnectionavailabiltyModified);
    REGISTER_CLASS(registry, rateUsManager);
    REGISTER_CLASS(registry, SocailManager);
    REGISTER_CLASS(registry, openLink);
    REGISTER_CLASS(registry, SettingController);
    REGISTER_CLASS(registry, SettingPanel);
    REGISTER_CLASS(registry, MusicManager);
    REGISTER_CLASS(registry, DifficuiltyController);
    REGISTER_CLASS(registry, GameModeCotroller);
}
