/*
 * Starts a repeating timer that turns the pages of the scroller found on the same object; the
 * scroller keeps the current page, so this class holds no counter.
 */
#include "game/missions/ChangeMyScreen.h"

#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/PagedScroller.h"

#include <string>

namespace {
constexpr float kPageSeconds = 5.0f;
}

void ChangeMyScreen::start() {
    scrool = object().getComponent<host::PagedScroller>();
    if (!scrool) {
        host::logError(progress::describe(*this) + ": its object has no PagedScroller to turn");
        return;
    }
    // The scroller clamps pages, so a limit past its last page would stop the cycle there for good.
    if (limit < 0 || limit >= scrool->pageCount())
        host::logError(progress::describe(*this) + ": limit " + std::to_string(limit) + " is not a page (" +
                       std::to_string(scrool->pageCount()) + " pages); the view will stop at its last page");
    // The timer finds its method by this name, so renaming ChangeIndex means changing the string
    // too. The first turn comes after a full interval.
    invokeRepeating("ChangeIndex", kPageSeconds, kPageSeconds);
}

void ChangeMyScreen::ChangeIndex() {
    host::PagedScroller* scroller = scrool.get();
    if (!scroller) return;
    const int page = scroller->currentPage();
    // With limit 2 the pages run 0, 1, 2, 0. Starting from the scroller's own page lets the cycle
    // carry on from wherever the view stands.
    scroller->changePage(page == limit ? 0 : page + 1);
}

void ChangeMyScreen::bind(host::ClassBinder<ChangeMyScreen>& b) {
    FIELD(b, scrool);
    FIELD(b, limit);
    METHOD(b, ChangeIndex);
}
