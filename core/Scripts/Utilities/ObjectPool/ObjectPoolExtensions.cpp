#include "core/Scripts/Utilities/ObjectPool/ObjectPoolExtensions.hpp"

#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities::ObjectPoolExtensions {

ObjectPoolManager& Manager() {
    ObjectPoolManager* manager = ObjectPoolManager::Instance();
    if (manager == nullptr) throw Engine::InvalidOperationException("No ObjectPoolManager is alive.");
    return *manager;
}

}  // namespace Tarnwell::Scripts::Utilities::ObjectPoolExtensions
