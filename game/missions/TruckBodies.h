#pragma once
// How the zones of a level recognise the player's truck: the collider that entered belongs to an
// object (or to a body on an object) that carries the truck-body switcher.
namespace host {
class Collider;
}
class bodies;

namespace missions {

/// The truck-body switcher of the collider's object, or else of the body the collider is part
/// of; nullptr for anything that is not a truck.
bodies* truckBodies(host::Collider& other);

} // namespace missions
