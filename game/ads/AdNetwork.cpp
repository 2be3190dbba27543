/*
 * Finds a network's name by walking the enum's name table.
 */
#include "game/ads/AdNetwork.h"

const char* adNetworkText(AdNetwork network) {
    for (const auto& [name, value] : host::EnumNames<AdNetwork>::values)
        if (value == network) return name;
    return "EMPTY";
}
