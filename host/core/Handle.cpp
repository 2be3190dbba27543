#include "host/core/Handle.h"

namespace host {

std::vector<HandleTable::Slot>& HandleTable::slots() {
    static std::vector<Slot> s(1); // slot 0 is never handed out
    return s;
}

std::vector<std::uint32_t>& HandleTable::freeList() {
    static std::vector<std::uint32_t> f;
    return f;
}

Handle HandleTable::allocate(HostObject* target) {
    auto& s = slots();
    auto& f = freeList();
    std::uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.size());
        s.emplace_back();
    }
    s[index].target = target;
    return {index, s[index].generation};
}

void HandleTable::release(Handle h) {
    auto& s = slots();
    if (h.generation == 0 || h.index >= s.size() || s[h.index].generation != h.generation) return;
    Slot& slot = s[h.index];
    slot.target = nullptr;
    // Skip 0 on wrap-around so a released slot can never match a default handle.
    if (++slot.generation == 0) slot.generation = 1;
    freeList().push_back(h.index);
}

} // namespace host
