/*
 * Shows one random picture for good, or steps through the list on a repeating timer. GameIndex
 * ties the two lists together: it picks the picture and, on a click, the link.
 */
#include "game/ads/GameAds.h"

#include "game/menus/ConnectionavailabiltyModified.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/ui/Image.h"

void GameAds::start() {
    Ad = object().getComponent<host::Image>();
    TotalAds = static_cast<int>(AllAdsTextures.size()) - 1;
    if (AllAdsTextures.empty())
        host::logError(object().path() + ": GameAds has no pictures in AllAdsTextures");
    if (AllGamesURL.size() != AllAdsTextures.size())
        host::logError(object().path() + ": GameAds lists " + std::to_string(AllAdsTextures.size()) +
                       " pictures but " + std::to_string(AllGamesURL.size()) + " links in AllGamesURL");
    // In turn mode the first change comes after a full period; until then the scene's sprite and
    // GameIndex stand.
    if (RandomMode)
        ShowRandomAds();
    else
        invokeRepeating("ShowRandomAds", turnPeriod, turnPeriod);
}

void GameAds::ShowRandomAds() {
    if (AllAdsTextures.empty()) return;
    // TotalAds is the last index, so three pictures give 2 and the turns run 0, 1, 2, 0.
    if (RandomMode)
        GameIndex = host::Device::of(engine()).randomRange(0, TotalAds);
    else
        GameIndex = GameIndex >= TotalAds ? 0 : GameIndex + 1;
    // Catches a bad index from the scene: -5 steps to -4 and becomes 0 here.
    if (GameIndex < 0 || GameIndex > TotalAds) GameIndex = 0;
    if (Ad) Ad->sprite = AllAdsTextures[static_cast<std::size_t>(GameIndex)];
}

void GameAds::DownloadBtnClick() {
    // Tested against the links, because that list may be shorter than the pictures.
    if (GameIndex < 0 || GameIndex >= static_cast<int>(AllGamesURL.size())) {
        host::logError(object().path() + ": GameAds has no link in AllGamesURL for picture " +
                       std::to_string(GameIndex));
        return;
    }
    ConnectionavailabiltyModified::openWhenOnline(engine(), AllGamesURL[static_cast<std::size_t>(GameIndex)]);
}
