#pragma once
// The persisted template settings ("LD-SkerrinUserSettingData"), owned by the
// settings controller. Sound and music volumes live in the kit's SoundSetting.
#include "engine/Reflection/FieldList.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/SkerrinControllerNames.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinUserSettingData : public ISkerrinLocalData {
public:
    bool IsVibrationEnable = true;
    bool IsFlashLightEnable = true;

    void Init() override {}
    std::string ControllerType() const override { return ControllerNames::Setting; }

    TAPPEL_FIELDS(SkerrinUserSettingData, TAPPEL_FIELD(IsVibrationEnable), TAPPEL_FIELD(IsFlashLightEnable),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

}  // namespace Velmora::Skerrin::Skerrin::Models
