#pragma once
// Button targets that store the game mode: 0 alone, 1 team.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class GameModeCotroller : public host::Component {
public:
    void AloneGameMode();
    void TeamGameMode();

    static void bind(host::ClassBinder<GameModeCotroller>& b) {
        METHOD(b, AloneGameMode);
        METHOD(b, TeamGameMode);
    }
};
