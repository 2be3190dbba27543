/*
 * Checks reachability before a link is opened and freezes game time while the no-network panel is
 * up. openWhenOnline works through share and either opens the address or calls ShowNonetworkPanel.
 * That call sets m_holding, which makes lateUpdate keep time stopped until CloseNonetworkPanel
 * clears it.
 */
#include "game/menus/ConnectionavailabiltyModified.h"

#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"

host::Ref<ConnectionavailabiltyModified> ConnectionavailabiltyModified::share;
host::Ref<host::Component> ConnectionavailabiltyModified::insufficientAmountPanel;
void (*ConnectionavailabiltyModified::closeInsufficientAmountPanel)(host::Component&) = nullptr;

void ConnectionavailabiltyModified::awake() {
    share = this;
}

void ConnectionavailabiltyModified::lateUpdate() {
    // Puts the scale back to 0 if other code restarted time while the panel is visible. m_holding
    // limits this to a panel opened through ShowNonetworkPanel.
    if (m_holding && NonetworkPanel && NonetworkPanel->activeInHierarchy() && engine().time().timeScale != 0)
        engine().setTimeScale(0);
}

bool ConnectionavailabiltyModified::InternetConectionAvailable() {
    const host::Device& device = host::Device::of(engine());
    if (device.internetReachability() == host::NetworkReachability::NotReachable) return false;
    return device.internetReachability() != host::NetworkReachability::NotReachable;
}

void ConnectionavailabiltyModified::ShowNonetworkPanel() {
    engine().setTimeScale(0);
    m_holding = true;
    if (NonetworkPanel) NonetworkPanel->setActive(true);
}

void ConnectionavailabiltyModified::CloseNonetworkPanel() {
    // Time resumes at 1, whatever the scale was before the panel opened.
    engine().setTimeScale(1);
    m_holding = false;
    if (NonetworkPanel) NonetworkPanel->setActive(false);
    if (host::Component* panel = insufficientAmountPanel.get(); panel && closeInsufficientAmountPanel)
        closeInsufficientAmountPanel(*panel);
}

void ConnectionavailabiltyModified::openWhenOnline(host::Engine& engine, std::string_view url) {
    ConnectionavailabiltyModified* connection = share.get();
    if (!connection) return;
    if (connection->InternetConectionAvailable())
        host::Device::of(engine).openURL(url);
    else
        connection->ShowNonetworkPanel();
}
