#include "template/Models/SkerrinUserLevelData.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

void SkerrinUserLevelData::SetLevelStatusByLevel(std::int32_t level, LevelData::Status status) {
    std::shared_ptr<LevelData>* entry = LevelToLevelData.Find(level);
    if (entry == nullptr || *entry == nullptr) {
        // A missing (or stored-as-null) entry would otherwise be a null
        // dereference; the entry is made as the level controller makes it.
        LevelToLevelData.Set(level, std::make_shared<LevelData>(level, status));
        return;
    }
    (*entry)->LevelStatus = status;
}

}  // namespace Velmora::Skerrin::Skerrin::Models
