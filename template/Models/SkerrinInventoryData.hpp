#pragma once
// The persisted inventory ("LD-SkerrinInventoryData"): chosen items per
// category, item entries and currency entries, owned by the inventory
// controller.
#include <memory>
#include <string>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/SkerrinControllerNames.hpp"
#include "template/Models/SkerrinCurrencyData.hpp"
#include "template/Models/SkerrinItemData.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinInventoryData : public ISkerrinLocalData {
public:
    // Item category to the id of the item chosen for it.
    Engine::OrderedMap<std::string, std::string> CategoryToChosenItem;
    Engine::OrderedMap<std::string, std::shared_ptr<SkerrinItemData>> IDToItemData;
    Engine::OrderedMap<std::string, std::shared_ptr<SkerrinCurrencyData>> IDToCurrencyData;

    void Init() override {}
    std::string ControllerType() const override { return ControllerNames::Inventory; }

    TAPPEL_FIELDS(SkerrinInventoryData, TAPPEL_FIELD(CategoryToChosenItem), TAPPEL_FIELD(IDToItemData),
                  TAPPEL_FIELD(IDToCurrencyData), TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

}  // namespace Velmora::Skerrin::Skerrin::Models
