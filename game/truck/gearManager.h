#pragma once
// The two-position gear selector of the on-screen controls: a scroll bar snapped to 0 or 1 and
// one picture per position, exactly one of them shown.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class Image;
class Scrollbar;
} // namespace host

class gearManager : public host::Component {
public:
    host::Ref<host::Scrollbar> gearSlider;
    std::vector<host::Ref<host::Image>> imagee; ///< picture of position 0, then of position 1

    void start() override;

    /// Position 0: picture 0 shown, picture 1 hidden.
    void gearUp();
    /// Position 1: picture 0 hidden, picture 1 shown.
    void gearDown();

    static void bind(host::ClassBinder<gearManager>& b);

private:
    void select(int position);
};
