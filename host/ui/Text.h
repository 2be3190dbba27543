/*
 * Declares a label's data and binds it on top of the colour and tap flag inherited from Graphic,
 * with a table pairing each anchor with its name.
 */
#pragma once
// A text label drawn inside its UiRect.
#include "host/ui/Graphic.h"

#include <array>
#include <string>
#include <utility>

namespace host {

// Ordered by row, then column, so the numeric value is row * 3 + column: MiddleRight is 1 * 3 + 2
// = 5.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A new enumerator needs a pair here too; the array's length is deduced from the list, so a
// missing entry still compiles.
template <> struct EnumNames<TextAnchor> {
    static constexpr std::array values{std::pair{"UpperLeft", TextAnchor::UpperLeft},
                                       std::pair{"UpperCenter", TextAnchor::UpperCenter},
                                       std::pair{"UpperRight", TextAnchor::UpperRight},
                                       std::pair{"MiddleLeft", TextAnchor::MiddleLeft},
                                       std::pair{"MiddleCenter", TextAnchor::MiddleCenter},
                                       std::pair{"MiddleRight", TextAnchor::MiddleRight},
                                       std::pair{"LowerLeft", TextAnchor::LowerLeft},
                                       std::pair{"LowerCenter", TextAnchor::LowerCenter},
                                       std::pair{"LowerRight", TextAnchor::LowerRight}};
};

// Labels take taps by default through raycastTarget, so one lying over an unrelated button blocks
// it unless that flag is cleared.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14; ///< reference pixels
    TextAnchor alignment = TextAnchor::UpperLeft;

    static void bind(ClassBinder<Text>& b) {
        b.base<Graphic>();
        FIELD(b, text);
        FIELD(b, fontSize);
        FIELD(b, alignment);
    }
};

} // namespace host
