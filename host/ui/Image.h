#pragma once
// A picture (or a plain colour) filling its UiRect. With a fill method the renderer shows only
// the `fillAmount` fraction of it: progress bars and countdown rings.
#include "host/ui/Graphic.h"

#include <array>
#include <string>
#include <utility>

namespace host {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

template <> struct EnumNames<FillMethod> {
    static constexpr std::array values{
        std::pair{"None", FillMethod::None}, std::pair{"Horizontal", FillMethod::Horizontal},
        std::pair{"Vertical", FillMethod::Vertical}, std::pair{"Radial360", FillMethod::Radial360}};
};

class Image : public Graphic {
public:
    std::string sprite; ///< picture content/textures/<sprite>.png; empty: a plain colour rectangle
    FillMethod fillMethod = FillMethod::None;

    /// Fraction 0..1 shown when a fill method is set; always within 0..1 when read.
    float fillAmount() const;
    /// Stores `amount` clamped to 0..1 (a NaN reads as 0).
    void setFillAmount(float amount);

    static void bind(ClassBinder<Image>& b) {
        b.base<Graphic>();
        FIELD(b, sprite);
        FIELD(b, fillMethod);
        b.field("fillAmount", &Image::m_fillAmount);
    }

private:
    float m_fillAmount = 1;
};

} // namespace host
