#pragma once
// What a bus passenger is doing; scene data gives it by name or by number.
#include "host/core/FieldCodec.h"

#include <array>
#include <cstdint>
#include <utility>

enum class state : std::int32_t { idle = 0, sit = 1, walk = 2 };

template <> struct host::EnumNames<state> {
    static constexpr std::array values{std::pair{"idle", state::idle}, std::pair{"sit", state::sit},
                                       std::pair{"walk", state::walk}};
};
