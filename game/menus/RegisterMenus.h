#pragma once

/// Registers the menu and settings component classes with the class registry; the app and tests
/// call it.
void registerMenusClasses();
