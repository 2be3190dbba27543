#include "game/combat/Fader.h"

#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"

#include <algorithm>

host::Ref<Fader> Fader::_instance;

void Fader::awake() {
    _instance = this;
}

void Fader::FadeIn(float Length) {
    host::logDebug("Code in fadein");
    if (m_fading) stopSequence(m_fading);
    m_fading = startSequence(fade(Length, true));
}

void Fader::FadeOut(float Length) {
    if (m_fading) stopSequence(m_fading);
    if (host::Image* image = progress::require(fadeImage, *this, "fadeImage")) {
        image->object().setActive(true);
        image->setEnabled(true);
        image->color.a = 0;
    }
    m_fading = startSequence(fade(Length, false));
}

host::Sequence Fader::fade(float length, bool towardsClear) {
    // t counts the frames after the call: with `length` seconds of frames run, t == length.
    float t = 0;
    while (t < length) {
        co_await host::NextFrame{};
        t += engine().time().deltaTime;
        const float shown = std::clamp(t / length, 0.0f, 1.0f);
        if (host::Image* image = fadeImage.get()) image->color.a = towardsClear ? 1 - shown : shown;
    }
    host::Image* image = progress::require(fadeImage, *this, "fadeImage");
    if (!image) co_return;
    // Also the end state of a fade of no length, which has no frame to set it.
    if (towardsClear) {
        image->color.a = 0;
        image->setEnabled(false);
    } else {
        image->color.a = 1;
    }
}

void Fader::bind(host::ClassBinder<Fader>& b) {
    FIELD(b, fadeImage);
}
