#pragma once
// A star-rating prompt: star k lights buttons 0 to k; confirming a rating of at least
// `yourLimit` sends the player to the store page.
#include "host/core/Component.h"
#include "host/core/Reflection.h"
#include "host/ui/Button.h"

#include <string>
#include <vector>

class rateUsManager : public host::Component {
public:
    std::string yellowStar, blackStar; ///< lit and unlit star pictures (sprite names)
    std::vector<host::Ref<host::Button>> btns;
    int yourLimit = 0;    ///< smallest star index that goes to the store page
    int ratedStars = 0;   ///< star index chosen last
    std::string rateLink; ///< store page prefix; the application identifier is appended
    bool press = false;   ///< a star was chosen since the last confirmation

    void start() override;
    void rateUs(int star);
    void ok();
    void remindMeLater();

    static void bind(host::ClassBinder<rateUsManager>& b) {
        FIELD(b, yellowStar);
        FIELD(b, blackStar);
        FIELD(b, btns);
        FIELD(b, yourLimit);
        FIELD(b, rateLink);
        METHOD(b, rateUs);
        METHOD(b, ok);
        METHOD(b, remindMeLater);
    }

private:
    void paint(int litUpTo);
};
