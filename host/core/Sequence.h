#pragma once
// Timed sequences: C++20 coroutines that a component runs over several frames.
//
//     host::Sequence Countdown::run() {
//         co_await host::WaitSeconds{1.0f};          // game time: stands still at time scale 0
//         co_await host::NextFrame{};                 // the next frame, whatever the time scale
//         co_await host::WaitUntil{[&] { return done; }}; // checked once per frame
//         co_await other();                           // runs another sequence to its end
//     }
//
// Every wait lasts at least until the next frame. A sequence belongs to the component that
// started it and ends (its frame destroyed) when that component's object is deactivated or
// destroyed, so `this` inside it is always alive.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace host {

class Engine;

using SequenceId = std::uint64_t;

struct SequenceWait {
    enum class Kind { None, Seconds, Frame, Until } kind = Kind::None;
    double until = 0;               ///< game clock at which a Seconds wait ends
    std::uint64_t afterFrame = 0;   ///< no wait ends before a frame later than this one
    std::function<bool()> condition;
};

class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        Engine* engine = nullptr;
        std::coroutine_handle<promise_type> child; ///< a nested sequence being awaited
        std::coroutine_handle<promise_type> parent;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : m_handle(h) {}
    Sequence(Sequence&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(m_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    /// Awaiting a sequence runs it inside the awaiting one, to its end.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

/// Sets the wait of the awaiting sequence; the engine resumes it when the wait is over.
void suspendSequence(Sequence::Handle h, SequenceWait wait);

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

/// g++ 12 destroys the temporaries of a co_await expression twice. So this awaiter is trivially
/// destructible (it owns its condition through a raw pointer, handed to the sequence's wait in
/// await_suspend or freed in await_resume), and it only takes conditions that are trivially
/// destructible too: capture `this`, references or handles, and keep owned state in members.
class WaitUntil {
public:
    template <class F>
    explicit WaitUntil(F&& condition) : m_condition(new std::function<bool()>(std::forward<F>(condition))) {
        static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "WaitUntil: capture only this, references or handles (g++ 12 destroys co_await "
                      "temporaries twice, so owning captures would be freed twice)");
    }
    WaitUntil(const WaitUntil&) = delete;
    WaitUntil& operator=(const WaitUntil&) = delete;

    bool await_ready() const { return !*m_condition || (*m_condition)(); }
    void await_suspend(Sequence::Handle h);
    void await_resume() {
        delete m_condition;
        m_condition = nullptr;
    }

private:
    std::function<bool()>* m_condition;
};

} // namespace host
