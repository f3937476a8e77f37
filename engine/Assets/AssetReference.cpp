/*
 * Validates references against the catalog, refusing an empty key or label before any lookup.
 */
#include "engine/Assets/AssetReference.hpp"

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetErrors.hpp"

namespace Engine::Assets {

bool AssetReference::RuntimeKeyIsValid() const {
    return !key_.empty() && AssetCatalog::Contains(key_);
}

void AssetReference::CheckRuntimeKey() const {
    // The call is virtual, so a derived reference's own test decides here.
    if (!RuntimeKeyIsValid()) throw InvalidKeyException("RuntimeKey", ToString());
}

bool AssetLabelReference::RuntimeKeyIsValid() const {
    return !label_.empty() && AssetCatalog::HasLabel(label_);
}

}  // namespace Engine::Assets
