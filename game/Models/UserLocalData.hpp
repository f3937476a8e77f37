#pragma once
// The game's own persisted record ("LD-UserLocalData"): {"CurrentLevel":1}
// in a new record. Stored and read like every record; nothing reads it.
#include "core/Scripts/Models/ILocalData.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Tappel::Models {

class UserLocalData : public Tarnwell::Scripts::Models::ILocalData {
public:
    int CurrentLevel = 1;

    // A never-stored record keeps the start value above.
    void Init() override {}

    TAPPEL_FIELDS(UserLocalData, TAPPEL_FIELD(CurrentLevel))
};

}  // namespace Velmora::Tappel::Models
