#pragma once
// The rule both way-point volumes share: a passenger past the last way point of the bus's
// boarding path has arrived.
class manController;
namespace host {
class Component;
}

namespace missions {

/// Sets `arrived` when the passenger's `pointIndex` is at or past the boarding path's end. The
/// volume `reporter` logs an error when the level has no paths to measure against.
void markArrival(manController& passenger, const host::Component& reporter);

} // namespace missions
