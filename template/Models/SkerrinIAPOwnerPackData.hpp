#pragma once
// The persisted owned purchase packs ("LD-SkerrinIAPOwnerPackData"), owned by
// the owned-pack controller.
#include <string>
#include <vector>

#include "engine/Reflection/FieldList.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/SkerrinControllerNames.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinIAPOwnerPackData : public ISkerrinLocalData {
public:
    // Ids of the packs the player owns, each at most once.
    std::vector<std::string> OwnedPacks;

    void Init() override {}
    std::string ControllerType() const override { return ControllerNames::IAPOwnerPack; }

    TAPPEL_FIELDS(SkerrinIAPOwnerPackData, TAPPEL_FIELD(OwnedPacks),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

}  // namespace Velmora::Skerrin::Skerrin::Models
