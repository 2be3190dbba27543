#pragma once
// A horizontal page-snapping view. Its pages are the children of `content` (of its own object
// when `content` is not set), left to right.
//
// `startingPage` is kept exactly as set (the level select stores -1 or a page past the end);
// the page shown is clamped into 0..pageCount-1. Until changePage is first called the current
// page follows the starting page, so setting the starting page before or after the scroller
// starts has the same effect.
#include "host/core/Component.h"
#include "host/core/Event.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

namespace host {

class PagedScroller : public Component {
public:
    int startingPage = 0;
    Ref<SceneObject> content;
    float transitionSeconds = 0.25f; ///< real seconds the view takes to snap to a new page
    /// Raised with the new page index when the current page changes.
    Event onPageChanged;

    /// The page shown (or being snapped to), within 0..pageCount-1; 0 with no pages.
    int currentPage() const;
    /// Snaps to `page`, clamped to the pages.
    void changePage(int page);
    /// Forgets pages set by changePage: the view returns to the starting page.
    void resetToStartingPage();
    int pageCount() const;
    /// Horizontal scroll position 0..1 for the renderer (0: first page, 1: last), easing
    /// toward the current page over transitionSeconds.
    float scrollPosition() const { return m_scroll; }

    void update() override;

    static void bind(ClassBinder<PagedScroller>& b) {
        FIELD(b, startingPage);
        FIELD(b, content);
        FIELD(b, transitionSeconds);
        FIELD(b, onPageChanged);
        METHOD(b, changePage);
    }

private:
    int clampPage(int page) const;
    bool m_changed = false; ///< changePage has chosen m_page
    int m_page = 0;
    int m_lastReported = -1;
    float m_scroll = 0;
    bool m_scrollPlaced = false;
};

} // namespace host
