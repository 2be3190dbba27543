#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace host {

template <class E> struct EnumNames;

/// How the device could reach the internet, as the operating system's network state says.
/// Nothing is sent: this is only whether a usable network link exists.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

template <> struct EnumNames<NetworkReachability> {
    static constexpr std::array values{
        std::pair{"NotReachable", NetworkReachability::NotReachable},
        std::pair{"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
        std::pair{"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork}};
};

/// Parses one of the names above (as a setting or command-line flag gives it); nullopt otherwise.
std::optional<NetworkReachability> parseNetworkReachability(std::string_view name);

} // namespace host
