#include "host/device/NetworkReachability.h"

namespace host {

std::optional<NetworkReachability> parseNetworkReachability(std::string_view) {
    return std::nullopt;
}

} // namespace host
