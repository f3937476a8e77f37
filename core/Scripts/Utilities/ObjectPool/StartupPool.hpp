#pragma once
// A scene component that creates a configured set of pools once, under the
// default root: when it is created, when the engine first starts it, or only
// when CreateStartupPools is called.
//
// The configuration is what the editor would set. A component reaches its
// creation call (Awake) as soon as it is added to an active object, so set it
// up on an inactive object (or on a prefab template, whose copies carry it)
// and activate that afterwards:
//
//     auto* holder = GameObject::Create("Pools");
//     holder->SetActive(false);
//     auto* startup = holder->AddComponent<StartupPool>();
//     startup->SetStartupPoolMode(StartupPoolMode::WhenCreated);
//     startup->SetStartupPools({{8, bulletTemplate}, {4, hintTemplate}});
//     holder->SetActive(true);   // creates the two pools
#include <utility>
#include <vector>

#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::Utilities {

enum class StartupPoolMode : int {
    WhenCreated = 0,   // when the component is created
    WhenStarted = 1,   // when the engine first starts it, just before its first frame
    CallManually = 2,  // only when CreateStartupPools is called
};

struct StartupPoolModel {
    int Size = 0;  // initial number of copies
    Engine::Ref<Engine::GameObject> Template;
};

class StartupPool : public Engine::Component {
public:
    StartupPoolMode GetStartupPoolMode() const { return startupPoolMode_; }
    void SetStartupPoolMode(StartupPoolMode mode) { startupPoolMode_ = mode; }
    const std::vector<StartupPoolModel>& StartupPools() const { return startupPools_; }
    void SetStartupPools(std::vector<StartupPoolModel> pools) { startupPools_ = std::move(pools); }
    bool StartupPoolsCreated() const { return startupPoolsCreated_; }

    // Creates the configured pools, in order, the first time only.
    void CreateStartupPools();

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void Awake() override;
    void Start() override;

private:
    StartupPoolMode startupPoolMode_ = StartupPoolMode::WhenCreated;
    std::vector<StartupPoolModel> startupPools_;
    bool startupPoolsCreated_ = false;
};

}  // namespace Tarnwell::Scripts::Utilities
