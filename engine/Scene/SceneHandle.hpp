#pragma once
// A scene: a named set of top-level game objects, loaded and unloaded as a
// whole (SceneManager.hpp). `Scene` is a small handle: copies refer to the same
// scene, and a handle stays safe to ask after its scene has been unloaded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

namespace Detail {
struct SceneData;
}

class Scene {
public:
    // An invalid scene (no scene at all).
    Scene() = default;
    explicit Scene(std::shared_ptr<Detail::SceneData> data) : data_(std::move(data)) {}

    bool IsValid() const { return data_ != nullptr; }
    // "" for an invalid scene.
    const std::string& Name() const;
    // Unique among the scenes of this run; 0 for an invalid scene.
    int Handle() const;
    // Listed among the loaded scenes (false while still loading and after unloading).
    bool IsLoaded() const;
    // Its objects have been activated and its built hooks have run.
    bool IsBuilt() const;
    int RootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    // Runs hook once the scene has been built: after its objects received their
    // awake and enable calls, before the scene-loaded callbacks. Runs at once
    // when the scene is already built. (The scene context builds the scene's
    // container here.)
    void OnBuilt(std::function<void(Scene)> hook) const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.data_ == b.data_; }

    Detail::SceneData* Data() const { return data_.get(); }

private:
    std::shared_ptr<Detail::SceneData> data_;
};

}  // namespace Engine
