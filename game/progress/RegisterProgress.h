#pragma once

/// Registers the level-run and scene-flow component classes with the class registry; the app and
/// the tests call it.
void registerProgressClasses();
