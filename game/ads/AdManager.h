#pragma once
// The one persistent ad manager. Screens never talk to an ad network: they request a numbered
// slot (ShowSequence) or one of the banners, and the slot's configuration picks the network.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class AdManager : public host::Component {
  public:
    /// The live manager; reads null when no scene holds one, and callers' requests then do nothing.
    static host::Ref<AdManager> Instance;

    void ShowSequence(int sequenceId);
    /// First primary banner; nothing happens when it was never requested.
    void ShowBanner();
    void HideBanner();

    static void bind(host::ClassBinder<AdManager>& b);
};
