#pragma once
// Signals of a building and decoration game mode; this configuration fires
// none of them. BuildingSignal is declared by no installer.
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Signals {

class ScaleDecoration2DItem {
public:
    ScaleDecoration2DItem(float widthScale, float heightScale)
        : WidthScale(widthScale), HeightScale(heightScale) {}

    float WidthScale = 0.0f;
    float HeightScale = 0.0f;

    TAPPEL_FIELDS(ScaleDecoration2DItem, TAPPEL_FIELD(WidthScale), TAPPEL_FIELD(HeightScale))
};

class BuildingOnMouseDownSignal {};

class SkerrinUnlockBuildingSignal {
public:
    explicit SkerrinUnlockBuildingSignal(bool isUnlockSuccess) : IsUnlockSuccess(isUnlockSuccess) {}

    bool IsUnlockSuccess = false;

    TAPPEL_FIELDS(SkerrinUnlockBuildingSignal, TAPPEL_FIELD(IsUnlockSuccess))
};

class BuildingSignal {};

}  // namespace Velmora::Skerrin::Skerrin::Signals
