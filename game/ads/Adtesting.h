#pragma once
// The ad test panel: one button per slot 0 to 5 and per banner, all through the ad manager.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class Adtesting : public host::Component {
public:
    void Admob();
    void Kestrel();
    void ShowFacebookInit();
    void ShowFacebookReward();
    void ShowKestrelReward();
    void ShowAdmonReward();
    void ShowBanner_01();
    void ShowBanner_02();
    void ShowBanner_Rect();
    void HideBanner();
    void ShowFacebookBanner();

    static void bind(host::ClassBinder<Adtesting>& b) {
        METHOD(b, Admob);
        METHOD(b, Kestrel);
        METHOD(b, ShowFacebookInit);
        METHOD(b, ShowFacebookReward);
        METHOD(b, ShowKestrelReward);
        METHOD(b, ShowAdmonReward);
        METHOD(b, ShowBanner_01);
        METHOD(b, ShowBanner_02);
        METHOD(b, ShowBanner_Rect);
        METHOD(b, HideBanner);
        METHOD(b, ShowFacebookBanner);
    }
};
