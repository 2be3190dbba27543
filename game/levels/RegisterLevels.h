#pragma once

/// Registers the level-select component classes with the class registry; the app and the tests
/// call it.
void registerLevelsClasses();
