#pragma once
// The garage's upgrade panel. Its four statics carry the stats of the last owned truck the panel
// showed into the level, where the truck tuning reads them; they are not saved.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class UP_GRADE : public host::Component {
  public:
    /// Slider values of the last owned truck shown, 0 until the garage has shown one.
    static inline float SelectedHandling = 0;
    static inline float SelectedAccerlaration = 0;
    static inline float SelectedPower = 0;
    static inline float SelectedNitro = 0;
};
