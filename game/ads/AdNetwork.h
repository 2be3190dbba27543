#pragma once
// The networks and advert kinds a slot can name; values are those of the scene data.
#include "host/core/FieldCodec.h"

#include <array>
#include <utility>

enum class AdNetwork {
    EMPTY = -1, ///< no network; counts as shown
    ADMOBINTERSTITIAL = 0,
    KESTRELADS = 1,
    FACEBOOKINTERSTITIAL = 2,
    ADMOBREWARDEDVIDEO = 3,
    KESTRELADSREWARDEDVIDEO = 4,
    FACEBOOKREWARDEDVIDEO = 5,
};

template <> struct host::EnumNames<AdNetwork> {
    static constexpr std::array values{
        std::pair{"EMPTY", AdNetwork::EMPTY},
        std::pair{"ADMOBINTERSTITIAL", AdNetwork::ADMOBINTERSTITIAL},
        std::pair{"KESTRELADS", AdNetwork::KESTRELADS},
        std::pair{"FACEBOOKINTERSTITIAL", AdNetwork::FACEBOOKINTERSTITIAL},
        std::pair{"ADMOBREWARDEDVIDEO", AdNetwork::ADMOBREWARDEDVIDEO},
        std::pair{"KESTRELADSREWARDEDVIDEO", AdNetwork::KESTRELADSREWARDEDVIDEO},
        std::pair{"FACEBOOKREWARDEDVIDEO", AdNetwork::FACEBOOKREWARDEDVIDEO}};
};

/// The enumerator's name, for logs; "EMPTY" stands for any value outside the list too.
const char* adNetworkText(AdNetwork network);
