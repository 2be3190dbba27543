#pragma once
// Fades a full-screen image out of view (FadeIn: the scene fades in) or into view (FadeOut), over
// a length in seconds of game time, keeping the image's colour and changing only its opacity.
// A new fade replaces one still running, so two fades never fight over the opacity.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/Sequence.h"

namespace host {
class Image;
}

class Fader : public host::Component {
public:
    /// The fader that woke last.
    static host::Ref<Fader> _instance;

    host::Ref<host::Image> fadeImage;

    void awake() override;

    /// Opacity from 1 down to 0 over `Length` seconds, then the image is disabled.
    void FadeIn(float Length);
    /// Shows the image and raises its opacity from 0 to 1 over `Length` seconds; it stays opaque.
    void FadeOut(float Length);

    static void bind(host::ClassBinder<Fader>& b);

private:
    host::Sequence fade(float length, bool towardsClear);
    host::SequenceId m_fading = 0;
};
