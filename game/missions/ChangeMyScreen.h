#pragma once
// Turns the page of a paged view on its own object every 5 seconds of game time, wrapping from
// page `limit` back to the first.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class PagedScroller;
}

class ChangeMyScreen : public host::Component {
public:
    host::Ref<host::PagedScroller> scrool; ///< found on its own object at start
    int limit = 0;                         ///< index of the last page shown

    void start() override;
    void ChangeIndex();

    static void bind(host::ClassBinder<ChangeMyScreen>& b);
};
