/*
 * Builds the garage scene as JSON and writes it, with a build list and three tiny neighbour
 * scenes, into a content folder. Small helpers make single objects, and the writer nests them and
 * connects component fields to objects through slash-separated paths. An object's name, the paths
 * that lead to it and the paths used in the tests therefore have to change together. The options
 * set the trucks, the starting index, the price lists and the number of key-name entries.
 */
#include "tests/game/garage/GarageScene.h"

#include "tests/support/SceneJson.h"

#include <nlohmann/json.hpp>

namespace garagetest {

namespace {

using nlohmann::json;

using testing_support::component;
using testing_support::object;

json text(const std::string& name) {
    return object(name, {component("Text")});
}

json slider(const std::string& name) {
    return object(name, {component("Slider")});
}

json hidden(json o) {
    o["active"] = false;
    return o;
}

// A hidden loading screen that leads to the target scene. The field paths are built from the
// overlay's own name, so "Loading" points to Loading/Bar and Loading/Status and two overlays never
// share children.
json overlay(const std::string& name, const std::string& target) {
    json o = object(
        name,
        {component("LoadingManager",
                   {{"LevelName", target}, {"fill", name + "/Bar"}, {"loadingText", name + "/Status"}})},
        {object("Bar", {component("Image")}), text("Status")});
    return hidden(o);
}

// Wraps each truck's list in an object under the given field: lists {100, 200} and {150} with
// field "f" become [{"f": [100, 200]}, {"f": [150]}].
json priceLists(const std::string& field, const std::vector<std::vector<int>>& lists) {
    // An explicit array, because a default json value would be written as null when there are no
    // lists.
    json out = json::array();
    for (const auto& l : lists)
        out.push_back({{field, l}});
    return out;
}

} // namespace

void writeGarageContent(const testing_support::TestContent& content, const GarageOptions& options) {
    // startMenu and levelSelect are the targets of the two overlays, so they have to exist as
    // scenes even with a single object inside.
    content.buildList({"splash", "startMenu", "garage", "levelSelect"});
    content.scene("splash", R"({"objects": []})");
    content.scene("startMenu", R"({"objects": [{"name": "MainMenu"}]})");
    content.scene("levelSelect", R"({"objects": [{"name": "LevelGrid"}]})");

    // Explicit arrays again: an empty catalogue has to reach the scene as [] and not as null.
    json trucks = json::array();
    json cars = json::array();
    for (std::size_t i = 0; i < options.cars.size(); ++i) {
        // Named by position and not by the truck's Name, so repeated or empty Names still give
        // distinct objects and valid paths.
        const std::string obj = "Truck" + std::to_string(i);
        trucks.push_back(object(obj));
        cars.push_back({{"CarObject", "Trucks/" + obj},
                        {"Name", options.cars[i].name},
                        {"price", options.cars[i].price}});
    }

    // MaxLimit starts hidden, while OutOfCash is left active so that a test can see the garage
    // hide it.
    json ui =
        object("UI", json::array(),
               {text("Cash"), text("Price"), text("Name"), object("Buy"), object("Play"), object("UpGrade"),
                object("PriceHolder"), object("OutOfCash"), hidden(object("MaxLimit")), slider("Handling"),
                slider("Accerlaration"), slider("Power"), slider("Nitro")});

    // The keys are the component's field names in its own spelling, such as plyerCash; tidying one
    // here would cut that field off from its object.
    json garage =
        object("Garage", {component("vehicleLockManager", {{"cars", cars},
                                                           {"index", options.index},
                                                           {"plyerCash", "UI/Cash"},
                                                           {"priceText", "UI/Price"},
                                                           {"name", "UI/Name"},
                                                           {"buyBTN", "UI/Buy"},
                                                           {"playBTN", "UI/Play"},
                                                           {"UpGrade", "UI/UpGrade"},
                                                           {"priceTextHolder", "UI/PriceHolder"},
                                                           {"truckHolder", "Trucks"},
                                                           {"outOfCash", "UI/OutOfCash"},
                                                           {"maxLimit", "UI/MaxLimit"},
                                                           {"handlingSlider", "UI/Handling"},
                                                           {"accerlarationSlider", "UI/Accerlaration"},
                                                           {"powerSlider", "UI/Power"},
                                                           {"nitroSlider", "UI/Nitro"},
                                                           {"loading", "Loading"},
                                                           {"backloading", "BackLoading"}})});

    json upgrades = json::array();
    // One entry per truck, naming the key each stat is saved under: entry 1 holds handling1,
    // accerlaration1, power1 and nitro1. With fewer entries than trucks, the later trucks have no
    // key to save to.
    for (int t = 0; t < options.upgradeEntries; ++t) {
        const std::string d = std::to_string(t);
        upgrades.push_back({{"handling", "handling" + d},
                            {"accerlaration", "accerlaration" + d},
                            {"power", "power" + d},
                            {"nitro", "nitro" + d}});
    }
    // The four stats share the same prices, but each wraps them under its own field name, so the
    // names cannot be swapped between the lists.
    json panelFields = {
        {"handling", "Panel/Handling"},
        {"accerlaration", "Panel/Accerlaration"},
        {"power", "Panel/Power"},
        {"nitro", "Panel/Nitro"},
        {"myUpGrades", upgrades},
        {"mhandlingValues", priceLists("handlingPurchasingValues", options.handlingPrices)},
        {"mAccerlarationValues", priceLists("accerlarationPurchasingvalues", options.handlingPrices)},
        {"mPowerValues", priceLists("powerPurchasingValues", options.handlingPrices)},
        {"mNitroValues", priceLists("nitroPurchasingVaues", options.handlingPrices)}};
    // A braced list of objects becomes a JSON array, which the loop below extends.
    json panelChildren = {slider("Handling"), slider("Accerlaration"), slider("Power"), slider("Nitro")};
    // One string serves as both field name and child name, so the field powerLevelText points to
    // Panel/powerLevelText.
    for (const std::string field :
         {"handPurchasingButton", "handlingLevelText", "handleLevelUptext", "accerlarationPurchasingButton",
          "accerlarationLevelText", "accerlarationLevelUpText", "powerPurchasingButton", "powerLevelText",
          "powerLevelUpText", "nitroPurchasingButton", "nitroLevelText", "nitroLevelUpText"}) {
        panelChildren.push_back(text(field));
        panelFields[field] = "Panel/" + field;
    }
    json panel = object("Panel", {component("UP_GRADE", panelFields)}, panelChildren);

    // Each parameter needs its double braces to become an object with a name. With one pair fewer,
    // the two would merge into a single object whose key "name" repeats.
    json toggle =
        object("Toggle", {component("Animator", {{"parameters", {{{"name", "out"}}, {{"name", "in"}}}}}),
                          component("upgradeButton", {{"anim", "Toggle"}})});

    // The garage refers to objects that come after it in this list, so the paths can only be
    // resolved once the whole scene is known.
    json scene = {{"objects",
                   {garage, panel, toggle, ui, object("Trucks", json::array(), trucks),
                    overlay("Loading", "levelSelect"), overlay("BackLoading", "startMenu")}}};
    content.scene("garage", scene.dump(2));
}

} // namespace garagetest
