/*
 * Holds a single flag and lists it for reflection, next to the read-only controller name.
 */
#pragma once
// The persisted first-open flag ("LD-SkerrinCommonData"), owned by the common
// controller.
#include "engine/Reflection/FieldList.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/SkerrinControllerNames.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinCommonData : public ISkerrinLocalData {
public:
    // Starts true, so a newly made record reports a first open until the flag is cleared.
    bool IsFirstTimeOpenGame = true;

    void Init() override {}
    std::string ControllerType() const override { return ControllerNames::Common; }

    TAPPEL_FIELDS(SkerrinCommonData, TAPPEL_FIELD(IsFirstTimeOpenGame),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

}  // namespace Velmora::Skerrin::Skerrin::Models
