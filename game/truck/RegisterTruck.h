#pragma once

/// Registers the player-truck component classes with the class registry; the app and tests call it.
void registerTruckClasses();
