#include "game/combat/TypeWritter.h"

#include "game/progress/SceneRefs.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

#include <cstddef>

namespace {

/// Bytes of the UTF-8 code point that starts with `lead`; a stray byte counts as one.
std::size_t codePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

void TypeWritter::AutoTypeMethod(std::string CurentText) {
    if (m_typing) stopSequence(m_typing);
    MyText = std::move(CurentText);
    TypingCompleted = false;
    m_typing = startSequence(typeOut());
}

host::Sequence TypeWritter::typeOut() {
    // Typed from a copy: a caller may change MyText while the sequence runs.
    const std::string text = MyText;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = codePointLength(static_cast<unsigned char>(text[at]));
        if (host::Text* label = progress::require(_TextLabel, *this, "_TextLabel"))
            label->text.append(text, at, length);
        at += length;
        co_await host::WaitSeconds{characterDelay};
    }
    if (host::SceneObject* ok = OkButon.get()) ok->setActive(true); // optional: not every label has one
    TypingCompleted = true;
}

void TypeWritter::bind(host::ClassBinder<TypeWritter>& b) {
    FIELD(b, MyText);
    FIELD(b, _TextLabel);
    FIELD(b, TypingCompleted);
    FIELD(b, OkButon);
    METHOD(b, AutoTypeMethod);
}
