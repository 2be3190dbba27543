#pragma once
// A combat-mission scene's way back: opens the main menu (build index 1) as soon as it starts.
#include "host/core/Component.h"

class LoadNextLevel : public host::Component {
public:
    void start() override;
};
