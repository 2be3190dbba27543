#pragma once
// A house-advert banner: pictures of other games, changed every 5 seconds in turn or drawn once
// at random, and a download button that opens the shown game's store link when online.
#include "host/core/Component.h"
#include "host/core/Reflection.h"
#include "host/ui/Image.h"

#include <string>
#include <vector>

class GameAds : public host::Component {
public:
    std::vector<std::string> AllAdsTextures; ///< pictures (sprite names), in order
    std::vector<std::string> AllGamesURL;    ///< store link of each picture, same order
    int GameIndex = 0;                       ///< picture shown
    int TotalAds = 0;                        ///< number of pictures minus 1
    host::Ref<host::Image> Ad;               ///< the image on this object
    bool RandomMode = false;

    /// Seconds between picture changes in turn mode.
    static constexpr float turnPeriod = 5.0f;

    void start() override;
    void ShowRandomAds();
    void DownloadBtnClick();

    static void bind(host::ClassBinder<GameAds>& b) {
        FIELD(b, AllAdsTextures);
        FIELD(b, AllGamesURL);
        FIELD(b, GameIndex);
        FIELD(b, RandomMode);
        METHOD(b, ShowRandomAds);
        METHOD(b, DownloadBtnClick);
    }
};
