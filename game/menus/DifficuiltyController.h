#pragma once
// A button target that stores the chosen difficulty index.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class DifficuiltyController : public host::Component {
public:
    void GameDifficulty(int index);

    static void bind(host::ClassBinder<DifficuiltyController>& b) { METHOD(b, GameDifficulty); }
};
