#pragma once
// The result of a scene load by key: the scene, and its activation. A scene
// loaded with activation off is built and waits; ActivateAsync lets it
// activate (on a later frame) and completes when it has. A scene loaded with
// activation on is active when its load handle completes.
#include <memory>

#include "engine/Async/Task.hpp"
#include "engine/Scene/SceneHandle.hpp"
#include "engine/Scene/SceneOperation.hpp"

namespace Engine::Assets {

class SceneInstance {
public:
    static constexpr bool IsValueAsset = true;

    SceneInstance() = default;
    explicit SceneInstance(std::shared_ptr<SceneOperation> operation) : operation_(std::move(operation)) {}

    // Invalid for an empty instance.
    Engine::Scene GetScene() const { return operation_ ? operation_->GetScene() : Engine::Scene(); }
    bool IsActivated() const { return operation_ && operation_->IsDone() && operation_->Succeeded(); }
    // Lets the scene activate; the task completes once it has (at once when it
    // already has) and faults when the scene could not be activated.
    Async::Task<> ActivateAsync() const;

    friend bool operator==(const SceneInstance& a, const SceneInstance& b) {
        return a.operation_ == b.operation_;
    }

private:
    std::shared_ptr<SceneOperation> operation_;
};

}  // namespace Engine::Assets
