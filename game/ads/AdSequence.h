#pragma once
// One advert slot: networks that take turns, cyclically, one step per request, plus one
// fail-over network. Positions and first-request flags live in memory only, so every launch
// starts from the scene's values.
#include "game/ads/AdNetwork.h"
#include "host/core/Reflection.h"

#include <vector>

struct AdSequence {
    int count = 0; ///< index in adSequence of the network to try next
    std::vector<AdNetwork> adSequence;
    AdNetwork failOver = AdNetwork::EMPTY;
    bool skipFirst = true; ///< the first request of the run shows nothing
    bool isFirst = true;   ///< no request has reached this slot yet in this run

    /// A slot without networks cannot be used: requests to it show nothing.
    bool usable() const { return !adSequence.empty(); }
    int getCount() const { return count; }
    /// Stores `value` wrapped into the list (0 for an unusable slot).
    void setCount(int value);
    /// The first-request flag; reading it clears it.
    bool takeIsFirst();

    static void bind(host::RecordBinder<AdSequence>& b) {
        FIELD(b, count);
        FIELD(b, adSequence);
        FIELD(b, failOver);
        FIELD(b, skipFirst);
        FIELD(b, isFirst);
    }
};
