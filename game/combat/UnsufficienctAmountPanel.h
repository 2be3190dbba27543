#pragma once
// The panel shown when the balance does not cover a purchase. It holds the game paused while
// shown, shows the picture of the item the player lacks, and offers watch-video buttons that only
// flag the item (no advert is requested and nothing is granted). The item flags "Health",
// "Gernades" and "Coins" are cleared when it closes.
#include "game/progress/PrefKeys.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <string>
#include <vector>

namespace host {
class Image;
class SceneObject;
} // namespace host

class ConnectionavailabiltyModified;

class UnsufficienctAmountPanel : public host::Component {
public:
    /// The panel that woke last. The no-network panel closes it through this.
    static host::Ref<UnsufficienctAmountPanel> share;

    host::Ref<host::SceneObject> thisPanel;
    bool AdReady = false; ///< scene setting; nothing changes it
    /// The connectivity component found when the panel starts, used when none is registered.
    host::Ref<ConnectionavailabiltyModified> _instance;
    /// Pictures (sprite names) of the items: health, grenade, coins, in this order.
    std::vector<std::string> itmeIcons;
    host::Ref<host::Image> TargetImage;

    void awake() override;
    void start() override;

    void ShowUnsuffienPanel();
    void closeUnsuffienPanel();
    void WatchVide();
    void WatchVidecoins();
    void WatchVide_Grenade();
    void WatchVide_Health();

    /// What a purchase that the balance refuses does: shows the shared panel (its picture from the
    /// flags as they stand), then flags `lacking`.
    static void showFor(host::Component& caller, PrefKeys::IntKey lacking);

    static void bind(host::ClassBinder<UnsufficienctAmountPanel>& b);

private:
    void watchFor(PrefKeys::IntKey item);
    /// The registered connectivity component, else the one found at start.
    ConnectionavailabiltyModified* connection() const;
};
