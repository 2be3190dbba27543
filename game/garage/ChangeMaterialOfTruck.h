#pragma once
// Paints the truck once, when the scene loads: the shared truck material takes the texture of
// the saved paint index, so every part drawn with that material changes together.
#include "host/anim/Material.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <string>
#include <vector>

class ChangeMaterialOfTruck : public host::Component {
public:
    std::vector<std::string> Trucktextues; ///< texture per paint index (content/textures/<name>.png)
    host::MaterialRef TruckMaterial;       ///< shared by every painted part of the truck

    void awake() override;

    static void bind(host::ClassBinder<ChangeMaterialOfTruck>& b);
};
