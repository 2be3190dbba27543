#include "host/ui/Image.h"

#include <algorithm>

namespace host {

namespace {
float clampFill(float amount) {
    return amount >= 0 ? std::min(amount, 1.0f) : 0.0f;
} // NaN -> 0
} // namespace

// Scene data may have stored any number; reading clamps as well as writing.
float Image::fillAmount() const {
    return clampFill(m_fillAmount);
}

void Image::setFillAmount(float amount) {
    m_fillAmount = clampFill(amount);
}

} // namespace host
