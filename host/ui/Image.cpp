#include "host/ui/Image.h"

namespace host {
float Image::fillAmount() const {
    return m_fillAmount;
}
void Image::setFillAmount(float a) {
    m_fillAmount = a;
}
} // namespace host
