#pragma once
// Size of the first primary banner: 0 to 4 name the network's standard sizes, 5 an anchored
// adaptive banner as wide as the safe area.
#include "host/core/FieldCodec.h"

#include <array>
#include <utility>

enum class BannerSize {
    Banner = 0,
    MediumRectangle = 1,
    IABBanner = 2,
    Leaderboard = 3,
    SmartBanner = 4,
    AdaptiveBanner = 5
};

template <> struct host::EnumNames<BannerSize> {
    static constexpr std::array values{std::pair{"Banner", BannerSize::Banner},
                                       std::pair{"MediumRectangle", BannerSize::MediumRectangle},
                                       std::pair{"IABBanner", BannerSize::IABBanner},
                                       std::pair{"Leaderboard", BannerSize::Leaderboard},
                                       std::pair{"SmartBanner", BannerSize::SmartBanner},
                                       std::pair{"AdaptiveBanner", BannerSize::AdaptiveBanner}};
};
