#pragma once
// The garage's upgrade panel: four stats (handling, acceleration, power, nitro) for each of the
// trucks 0 to 3, each with a saved value, a saved count of levels bought and a price list.
//
// The stat values go through the panel's sliders, which keep them in their range: a purchase adds
// 0.1 to the slider's kept value and saves the sum as it is; loading it back clips it again. The
// four statics carry the slider values of the last owned truck shown into the level, where the
// truck tuning reads them; they are not saved.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <string>
#include <vector>

namespace host {
class Slider;
class Text;
} // namespace host

class UP_GRADE : public host::Component {
public:
    /// Names of one truck's four stat keys in the store ("handling0" ... for truck 0).
    struct UpGradeProperties {
        std::string handling;
        std::string accerlaration;
        std::string power;
        std::string nitro;
        static void bind(host::RecordBinder<UpGradeProperties>& b);
    };
    // Price lists of one truck, in cash: element L is the price of going from level L to L + 1,
    // so n prices allow n - 1 purchases; the last element is only shown, at the top level.
    struct handlingValues {
        std::vector<int> handlingPurchasingValues;
        static void bind(host::RecordBinder<handlingValues>& b);
    };
    struct accerlarationValue {
        std::vector<int> accerlarationPurchasingvalues;
        static void bind(host::RecordBinder<accerlarationValue>& b);
    };
    struct powerValues {
        std::vector<int> powerPurchasingValues;
        static void bind(host::RecordBinder<powerValues>& b);
    };
    struct nitroValues {
        std::vector<int> nitroPurchasingVaues;
        static void bind(host::RecordBinder<nitroValues>& b);
    };

    /// The panel of the loaded scene, set when it wakes; the garage calls it here.
    static host::Ref<UP_GRADE> instance;

    /// Slider values of the last owned truck shown, 0 until the garage has shown one.
    static inline float SelectedHandling = 0;
    static inline float SelectedAccerlaration = 0;
    static inline float SelectedPower = 0;
    static inline float SelectedNitro = 0;

    host::Ref<host::Slider> handling;
    host::Ref<host::Slider> accerlaration;
    host::Ref<host::Slider> power;
    host::Ref<host::Slider> nitro;

    // One element per truck index 0 to 3.
    std::vector<UpGradeProperties> myUpGrades;
    std::vector<handlingValues> mhandlingValues;
    std::vector<accerlarationValue> mAccerlarationValues;
    std::vector<powerValues> mPowerValues;
    std::vector<nitroValues> mNitroValues;

    // Levels of handling, acceleration, power and nitro of trucks 0, 1, 2, 3, as last read.
    int Ha = 0, HB = 0, HC = 0, HD = 0;
    int AA = 0, AB = 0, AC = 0, AD = 0;
    int PA = 0, PB = 0, PC = 0, PD = 0;
    int NA = 0, NB = 0, NC = 0, ND = 0;

    // Per stat: the next level's price, the current level, and the current level again.
    host::Ref<host::Text> handPurchasingButton, handlingLevelText, handleLevelUptext;
    host::Ref<host::Text> accerlarationPurchasingButton, accerlarationLevelText, accerlarationLevelUpText;
    host::Ref<host::Text> powerPurchasingButton, powerLevelText, powerLevelUpText;
    host::Ref<host::Text> nitroPurchasingButton, nitroLevelText, nitroLevelUpText;

    void awake() override;
    void start() override;

    /// Loads truck `i`'s stats into the sliders, publishes them if the truck is owned, and
    /// mirrors the sliders into the garage's.
    void UpGradePanel(int i);
    void handleTextes();
    void accerlarationTextes();
    void powerTextes();
    void nitroTextes();
    void upGradeHandling();
    void upGradeAccerlaration();
    void upGradePower();
    void upGradeNitro();
    void firstTimeValues();

    static void bind(host::ClassBinder<UP_GRADE>& b);
};
