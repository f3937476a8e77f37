#pragma once
// Contexts: the scene components that build containers.
//
// - ProjectContext: one project container for the whole run, built by the
//   project-context component before any scene (its object is persistent).
// - SceneContext: one child container of the project container (or a
//   container of its own when there is no project context) per scene,
//   built once the scene's objects have been activated (Scene::OnBuilt: after
//   their awake and enable calls, before any start call), and ended, with its
//   tear-down calls, when the scene unloads.
//
// A context runs its installer components (InstallerComponent.hpp) in order:
// those listed in Installers, or, when the list is empty, those on its own
// game object in component order. Each gets field and method injection from
// the parent container (the project container; for the project context, its
// own container) and then installs; then the container starts (eager
// objects, start-up calls). A failure is logged and the context's container
// is ended.
//
// Objects the container creates on new scene objects (SceneSources.hpp) go
// under the context's object: persistent for the project container, with the
// scene for a scene container.
//
// At quit, after the quit notifications, the scene containers end (the last
// built first), then the project container (ShutdownStage).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DI/DiContainer.hpp"
#include "engine/DI/InstallerComponent.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine::DI {

class Context : public Component {
public:
    // The installers to run; empty: the installer components on this object.
    std::vector<Ref<InstallerComponent>> Installers;
    // The class registry of a container this context builds without a parent
    // (the default registry when null); read when the container is built.
    Reflection::TypeRegistry* Registry = nullptr;

    // The container, once built; null before, after a failed build and after it ended.
    DiContainer* Container() const { return container_.get(); }
    const std::shared_ptr<DiContainer>& SharedContainer() const { return container_; }
    // Ends the container now (tear-down calls) and forgets it; idempotent.
    void EndContainer();

    // The living context whose container this is, or null.
    static Context* OwnerOf(const DiContainer& container);

    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    Context() = default;
    // Copies the installer list only; the copy builds its own container.
    Context(const Context& other)
        : Component(other), Installers(other.Installers), Registry(other.Registry) {}

    // Installs into `container` (field injection from `injectFrom`) and starts it.
    void Build(std::shared_ptr<DiContainer> container, DiContainer& injectFrom);

private:
    std::vector<InstallerComponent*> InstallersToRun() const;

    std::shared_ptr<DiContainer> container_;
};

class ProjectContext final : public Context {
public:
    static constexpr const char* DefaultName = "ProjectContext";
    static constexpr bool IsCloneable = false;

    // The project context of this run, or null.
    static ProjectContext* Instance();
    // The project container, or null.
    static DiContainer* ProjectContainer();

    // Creates the persistent project-context object: `setup` adds its installer
    // components and sets their fields while the object is inactive, then the
    // project container is built. Only one project context may exist.
    static ProjectContext* Create(const std::function<void(GameObject&)>& setup = {},
                                  Reflection::TypeRegistry* registry = nullptr,
                                  std::string name = DefaultName);

protected:
    void Awake() override;
    void OnDestroy() override;
};

class SceneContext final : public Context {
public:
    SceneContext() = default;
    SceneContext(const SceneContext& other) = default;

    // The current scene's context: the one found last while it lives, else the
    // first scene context in the loaded scenes (then remembered); null when none.
    static SceneContext* Current();
    // Its container, or null.
    static DiContainer* CurrentContainer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildSceneContainer();
};

}  // namespace Engine::DI
