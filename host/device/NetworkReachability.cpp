/*
 * Finds a reachability value by exact, case-sensitive comparison with the names in the EnumNames
 * table.
 */
#include "host/device/NetworkReachability.h"

#include "host/core/FieldCodec.h"

namespace host {

std::optional<NetworkReachability> parseNetworkReachability(std::string_view name) {
    for (const auto& [text, value] : EnumNames<NetworkReachability>::values)
        if (name == text) return value;
    return std::nullopt;
}

} // namespace host
