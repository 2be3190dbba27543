#pragma once

/// Registers the combat-mission component classes with the class registry; the app and the tests
/// call it.
void registerCombatClasses();
