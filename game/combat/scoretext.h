#pragma once
// Shows the coins earned since the scene started, every frame.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class Text;
}

class scoretext : public host::Component {
public:
    host::Ref<host::Text> ScoreText;

    void update() override;

    static void bind(host::ClassBinder<scoretext>& b);

private:
    bool m_reported = false; ///< a missing store has been logged; the label then keeps its text
};
