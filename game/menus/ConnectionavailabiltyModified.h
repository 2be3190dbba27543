#pragma once
// The connectivity test and the no-network panel, used by every button that needs the network.
// The test reads only the device's reachability state; nothing is sent.
#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

#include <string_view>

class ConnectionavailabiltyModified : public host::Component {
public:
    /// The instance that woke last; a later one replaces it.
    static host::Ref<ConnectionavailabiltyModified> share;
    /// Closing the no-network panel also closes the store's insufficient-amount panel when one
    /// exists. That panel belongs to the combat screens, which build on this subsystem, so it
    /// hands its close operation over here when it wakes rather than being called by name.
    static host::Ref<host::Component> insufficientAmountPanel;
    static void (*closeInsufficientAmountPanel)(host::Component& panel);

    host::Ref<host::SceneObject> NonetworkPanel;

    void awake() override;
    void lateUpdate() override;

    /// Two readings of the reachability, both other than not reachable.
    bool InternetConectionAvailable();
    /// Stops game time and shows the panel; time stays stopped while it is shown.
    void ShowNonetworkPanel();
    void CloseNonetworkPanel();

    /// The online-only link: opens `url` when online, otherwise shows the no-network panel.
    /// Without a shared instance nothing happens.
    static void openWhenOnline(host::Engine& engine, std::string_view url);

    static void bind(host::ClassBinder<ConnectionavailabiltyModified>& b) {
        FIELD(b, NonetworkPanel);
        METHOD(b, ShowNonetworkPanel);
        METHOD(b, CloseNonetworkPanel);
    }

private:
    bool m_holding = false; ///< the panel was opened here and has not been closed
};
