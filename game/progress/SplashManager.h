#pragma once
// The splash scene's one behaviour: wait 4 s of game time, then open the main menu. It touches
// nothing else, saved progress included.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class SplashManager : public host::Component {
public:
    void start() override;
    void startGame();

    static void bind(host::ClassBinder<SplashManager>& b);
};
