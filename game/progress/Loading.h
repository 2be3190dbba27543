#pragma once
// Opens the main menu (build index 1) as soon as it starts; a combat-mission scene's direct loader.
#include "host/core/Component.h"

class Loading : public host::Component {
public:
    void start() override;
};
