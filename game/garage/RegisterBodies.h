#pragma once

/// Registers the truck-body and paint component classes with the class registry; the garage's
/// registration calls it, since these classes are built into the garage target.
void registerBodiesClasses();
