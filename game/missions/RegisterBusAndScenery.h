#pragma once

/// Registers the bus-stop, checkpoint, zone and scenery component classes of the missions with
/// the class registry; the missions' registration calls it.
void registerBusAndSceneryClasses();
