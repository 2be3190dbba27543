#pragma once
// Carries the menu music object through the menu scenes (build indices 0 to 3) and removes it
// once a later scene is running.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class MusicManager : public host::Component {
public:
    static host::Ref<MusicManager> instance;

    void start() override;
    void update() override;

    static void bind(host::ClassBinder<MusicManager>&) {}
};
