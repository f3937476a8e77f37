/*
 * Completes a binding whose classes are known only by type id. The object type and its casts are
 * settled before To chooses a source.
 */
#include "engine/DI/DiContainer.hpp"

namespace Engine::DI {

RuntimeBinder& RuntimeBinder::To(TypeId concrete) {
    SetObject(concrete);
    const auto* info = container_->Registry().Find(concrete);
    if (info && info->IsConcrete() && info->Factory)
        binding_->Source = std::make_unique<Detail::RegistrySource>(concrete);
    else
        binding_->Source = nullptr;
    return *this;
}

RuntimeBinder& RuntimeBinder::FromInstance(std::shared_ptr<void> instance) {
    // The untyped pointer is labelled with the binding's current ObjectType, so that must already
    // be set.
    binding_->Source = std::make_unique<Detail::InstanceSource>(std::move(instance), binding_->ObjectType);
    return *this;
}

void RuntimeBinder::SetObject(TypeId objectType) {
    std::vector<Reflection::CastPath> casts;
    try {
        casts = Detail::ContainerAccess::RegistryCasts(*container_, *binding_, objectType);
    } catch (...) {
        Detail::ContainerAccess::Refuse(*container_, *binding_);
        throw;
    }
    Detail::ContainerAccess::SetObjectType(*container_, *binding_, objectType, std::move(casts));
}

}  // namespace Engine::DI
