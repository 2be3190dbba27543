#pragma once

/// Registers the garage's component classes (catalogue, upgrades, bodies and paint) with the class
/// registry; the app and the tests call it.
void registerGarageClasses();
