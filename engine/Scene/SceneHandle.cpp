/*
 * Answers a scene handle's questions from the shared scene record, with neutral results when the
 * handle is empty, and passes built hooks on to the runtime.
 */
#include "engine/Scene/SceneHandle.hpp"

#include "engine/Scene/SceneRuntime.hpp"

namespace Engine {

const std::string& Scene::Name() const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const std::string empty;
    return data_ ? data_->Name : empty;
}

int Scene::Handle() const {
    return data_ ? data_->Handle : 0;
}

bool Scene::IsLoaded() const {
    return data_ && data_->Loaded;
}

bool Scene::IsBuilt() const {
    return data_ && data_->Built;
}

int Scene::RootCount() const {
    return data_ ? static_cast<int>(data_->Roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return data_ ? data_->Roots : std::vector<GameObject*>{};
}

void Scene::OnBuilt(std::function<void(Scene)> hook) const {
    Detail::SceneRuntime::Get().AddBuiltHook(data_.get(), std::move(hook));
}

}  // namespace Engine
