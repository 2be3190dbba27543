#pragma once
// Generation-checked handles to scene objects and components. Anything that outlives the frame
// in which it was made (delayed calls, sequences, fields of other components, statics such as a
// controller's `instance`) holds a handle, never a raw pointer: once the target is destroyed the
// handle reads as absent, even if its slot has been reused since.
//
// The slot table is process-wide and main-thread only, so a handle stays safe to read after the
// engine that made it is gone (tests make many engines in one process).
#include <cstdint>
#include <vector>

namespace host {

class HostObject;

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0 never names a live slot
    bool operator==(const Handle&) const = default;
};

class HandleTable {
public:
    static Handle allocate(HostObject* target);
    static void release(Handle h);
    static HostObject* lookup(Handle h) {
        auto& s = slots();
        if (h.generation == 0 || h.index >= s.size()) return nullptr;
        const Slot& slot = s[h.index];
        return slot.generation == h.generation ? slot.target : nullptr;
    }

private:
    struct Slot {
        HostObject* target = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& slots();
    static std::vector<std::uint32_t>& freeList();
};

/// Base of everything a handle can name: scene objects and components.
class HostObject {
public:
    HostObject() : m_handle(HandleTable::allocate(this)) {}
    virtual ~HostObject() { HandleTable::release(m_handle); }
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    Handle handle() const { return m_handle; }

private:
    Handle m_handle;
};

/// A weak reference to a scene object or component of type T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_handle(target ? static_cast<const HostObject*>(target)->handle() : Handle{}) {}

    T* get() const { return static_cast<T*>(HandleTable::lookup(m_handle)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    Handle handle() const { return m_handle; }
    void reset() { m_handle = {}; }

private:
    Handle m_handle;
};

} // namespace host
