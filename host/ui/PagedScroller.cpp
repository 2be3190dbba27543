#include "host/ui/PagedScroller.h"

namespace host {
int PagedScroller::currentPage() const {
    return 0;
}
void PagedScroller::changePage(int) {}
void PagedScroller::resetToStartingPage() {}
int PagedScroller::pageCount() const {
    return 0;
}
void PagedScroller::update() {}
int PagedScroller::clampPage(int p) const {
    return p;
}
} // namespace host
