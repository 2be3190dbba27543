/*
 * Implements what happens when a sequence awaits something. The timed waits fill a SequenceWait
 * and store it through suspendSequence, which stamps the current frame. Awaiting another sequence
 * links the two promises and starts the child at once.
 */
#include "host/core/Sequence.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"

#include <exception>

namespace host {

namespace {
SequenceWait waitOf(SequenceWait::Kind kind) {
    SequenceWait w;
    w.kind = kind;
    return w;
}
} // namespace

void Sequence::promise_type::unhandled_exception() {
    logError("a sequence ended with an exception; the game code must not throw");
    std::terminate();
}

void Sequence::await_suspend(Handle parent) noexcept {
    Handle child = m_handle;
    // Must be set before the child is resumed, because the child's own waits read the clock
    // through it.
    child.promise().engine = parent.promise().engine;
    child.promise().parent = parent;
    parent.promise().child = child;
    // The child runs at once to its first wait; if it has none, the parent's next resume
    // (on the next frame) finds it done and goes on.
    child.resume();
    if (child.done()) {
        parent.promise().child = {};
        suspendSequence(parent, waitOf(SequenceWait::Kind::Frame));
    }
}

void suspendSequence(Sequence::Handle h, SequenceWait wait) {
    Engine* e = h.promise().engine;
    wait.afterFrame = e ? e->time().frameCount : 0;
    h.promise().wait = std::move(wait);
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    Engine* e = h.promise().engine;
    SequenceWait w = waitOf(SequenceWait::Kind::Seconds);
    w.until = (e ? e->time().time : 0) + static_cast<double>(seconds);
    suspendSequence(h, std::move(w));
}

void NextFrame::await_suspend(Sequence::Handle h) const { suspendSequence(h, waitOf(SequenceWait::Kind::Frame)); }

void WaitUntil::await_suspend(Sequence::Handle h) {
    SequenceWait w = waitOf(SequenceWait::Kind::Until);
    // The condition moves into the promise, which outlasts the awaiter. Clearing the pointer after
    // the delete makes the later delete in await_resume do nothing.
    w.condition = std::move(*m_condition);
    delete m_condition;
    m_condition = nullptr;
    suspendSequence(h, std::move(w));
}

} // namespace host
