#pragma once
// A scene load or unload in progress. It completes on a later frame, in the
// update phase (the asset-completions step). A load without activation
// (SetAllowSceneActivation(false) right after starting it) builds the scene,
// reaches progress 0.9 and waits there until activation is allowed; while it
// waits, later scene operations wait behind it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneHandle.hpp"

namespace Engine {

namespace Detail {
class SceneRuntime;
}

class SceneOperation {
public:
    bool IsDone() const { return done_; }
    // 0 when queued, 0.9 once built and waiting for activation, 1 when done.
    float Progress() const { return progress_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // False when the operation was refused (unknown scene name, unloading the last scene).
    bool Succeeded() const { return succeeded_; }
    // The scene loaded or unloaded.
    Engine::Scene GetScene() const { return scene_; }
    // Runs callback when the operation completes; at once when it already has.
    void OnCompleted(std::function<void(SceneOperation&)> callback);

private:
    friend class Detail::SceneRuntime;

    void Complete(bool succeeded);

    std::vector<std::function<void(SceneOperation&)>> completed_;
    Engine::Scene scene_;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
    bool succeeded_ = true;
};

}  // namespace Engine
