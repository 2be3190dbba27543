/*
 * Wraps a slot's position into its list and gives out its first-request flag once.
 */
#include "game/ads/AdSequence.h"

void AdSequence::setCount(int value) {
    const int length = static_cast<int>(adSequence.size());
    // The added length corrects C++'s negative remainder: with 3 networks, 3 becomes 0 and -1
    // becomes 2.
    count = length == 0 ? 0 : ((value % length) + length) % length;
}

bool AdSequence::takeIsFirst() {
    const bool was = isFirst;
    isFirst = false;
    return was;
}
