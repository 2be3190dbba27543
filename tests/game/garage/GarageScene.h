#pragma once
// The garage scene as fixture data: a catalogue, the upgrade panel with its price lists, the
// toggle, the UI objects they drive and the two loading overlays.
#include "tests/support/TestContent.h"

#include <string>
#include <vector>

namespace garagetest {

struct Truck {
    std::string name;
    int price = 0;
};

struct GarageOptions {
    std::vector<Truck> cars{{"Rig", 0}, {"Hauler", 500}, {"Titan", 1200}};
    int index = 0;
    /// Handling prices of trucks 0 to 3; the other stats get the same lists.
    std::vector<std::vector<int>> handlingPrices{{100, 200, 300}, {150, 250}, {150, 250}, {150, 250}};
    int upgradeEntries = 4; ///< entries of myUpGrades
};

/// Writes the build list ("splash", "startMenu", "garage", "levelSelect") and the scenes.
void writeGarageContent(const testing_support::TestContent& content, const GarageOptions& options = {});

} // namespace garagetest
