#pragma once

/// Registers the advertising component classes with the class registry; the app and tests call it.
void registerAdsClasses();
