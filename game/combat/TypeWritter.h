#pragma once
// Types a text into a label one character every 0.04 s of game time (so typing halts while the
// game is paused). The label is not cleared: the text goes on after whatever the label holds.
// Callers point `_TextLabel` at their own label before typing; the label in use is read at each
// character, so re-pointing it mid-text sends the rest of the text to the new label.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/Sequence.h"

#include <string>

namespace host {
class SceneObject;
class Text;
} // namespace host

class TypeWritter : public host::Component {
public:
    /// Seconds of game time after each character.
    static constexpr float characterDelay = 0.04f;

    std::string MyText; ///< the text being typed
    host::Ref<host::Text> _TextLabel;
    /// Set when the text has been typed; cleared when a new text starts and by the callers.
    bool TypingCompleted = false;
    host::Ref<host::SceneObject> OkButon; ///< shown when typing ends

    /// Starts typing `CurentText`, replacing a text still being typed. A character is one UTF-8
    /// code point, never a part of one. An empty text completes at once.
    void AutoTypeMethod(std::string CurentText);

    static void bind(host::ClassBinder<TypeWritter>& b);

private:
    host::Sequence typeOut();
    host::SequenceId m_typing = 0; ///< the latest typing; stopping a finished one does nothing
};
