#pragma once

/// Registers every component class of the missions with the class registry; the app and the
/// tests call it before loading a level.
void registerMissionsClasses();
