#pragma once
// The settings panel: four dropdowns showing their stored index, each change stored at once.
// Sound and music take effect within a frame (SettingController), quality at the next launch,
// difficulty where the mission screens read it.
#include "host/core/Component.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"
#include "host/ui/Dropdown.h"

class SettingPanel : public host::Component {
public:
    host::Ref<host::SceneObject> mainPanel; ///< the panel to return to
    host::Ref<host::Dropdown> SoundOnoffDropDown, MusicOnOffDropDown, QualityDropDown, DifficultyDropDown;

    void awake() override;
    void SoundIndex();
    void MusicIndex();
    void QualityIndex();
    void DifficultyIndex();
    void BackBtn();

    static void bind(host::ClassBinder<SettingPanel>& b) {
        FIELD(b, mainPanel);
        FIELD(b, SoundOnoffDropDown);
        FIELD(b, MusicOnOffDropDown);
        FIELD(b, QualityDropDown);
        FIELD(b, DifficultyDropDown);
        METHOD(b, SoundIndex);
        METHOD(b, MusicIndex);
        METHOD(b, QualityIndex);
        METHOD(b, DifficultyIndex);
        METHOD(b, BackBtn);
    }
};
