#include "host/ui/PagedScroller.h"

#include "host/core/Engine.h"

#include <algorithm>

namespace host {

int PagedScroller::pageCount() const {
    const SceneObject* pages = content ? content.get() : &object();
    return static_cast<int>(pages->childCount());
}

int PagedScroller::clampPage(int page) const {
    const int count = pageCount();
    return count == 0 ? 0 : std::clamp(page, 0, count - 1);
}

int PagedScroller::currentPage() const {
    return clampPage(m_changed ? m_page : startingPage);
}

void PagedScroller::changePage(int page) {
    m_changed = true;
    m_page = clampPage(page);
}

void PagedScroller::resetToStartingPage() {
    m_changed = false;
}

void PagedScroller::update() {
    const int page = currentPage();
    const int count = pageCount();
    const float target = count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.0f;
    // The first frame shows the page at once; later changes ease over transitionSeconds of
    // real time, so the view still snaps while the game is paused behind a menu.
    if (!m_scrollPlaced || transitionSeconds <= 0) {
        m_scroll = target;
        m_scrollPlaced = true;
    } else {
        const float step = engine().time().unscaledDeltaTime / transitionSeconds;
        m_scroll = m_scroll < target ? std::min(target, m_scroll + step) : std::max(target, m_scroll - step);
    }
    if (page != m_lastReported) {
        const bool first = m_lastReported < 0;
        m_lastReported = page;
        if (!first) onPageChanged.invoke(page);
    }
}

} // namespace host
