#pragma once
// A house-advert panel whose close button appears three seconds (game time) after it opens.
#include "host/core/Component.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

#include <string>

class adLink : public host::Component {
public:
    host::Ref<host::SceneObject> closeButton;

    static constexpr float closeButtonDelay = 3.0f; ///< game seconds

    void onEnable() override;
    void onDisable() override;
    /// Opens the link as it is, without a connectivity test.
    void OpenLink(std::string link);
    void ShowCloseButton();

    static void bind(host::ClassBinder<adLink>& b) {
        FIELD(b, closeButton);
        METHOD(b, OpenLink);
        METHOD(b, ShowCloseButton);
    }
};
