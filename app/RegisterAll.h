#pragma once

namespace app {

/// Registers every component class that scene data may name, across host and game.
void registerAllClasses();

} // namespace app
