/*
 * Ties the life of a container to a scene component: `Awake` leads to `Build`, which installs and
 * starts, while `OnDestroy` or a quit step leads to `EndContainer`. A project context builds
 * within `Awake`; a scene context waits for its scene and takes the project container as parent if
 * one exists by then. One process-wide state remembers the contexts, the order scene containers
 * were built in and which context owns which container. Build failures are logged here and not
 * thrown on, so callers test `Container()` for null.
 */
#include "engine/DI/Context.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"

namespace Engine::DI {
namespace {

struct ContextState {
    Ref<ProjectContext> Project;
    std::vector<Ref<SceneContext>> Scenes;  // in build order
    Ref<SceneContext> Current;              // the remembered current scene context
    // The raw pointer is only compared as a key, never dereferenced; the `Ref` tells whether the
    // entry still counts.
    std::vector<std::pair<const DiContainer*, Ref<Context>>> Owners;
};

// Created once; registers the quit order of the containers: scene containers
// (the last built first), then the project container.
ContextState& State() {
    // Allocated once and never deleted, so the shutdown steps and late `OnDestroy` calls still
    // find it.
    static ContextState* state = [] {
        auto* created = new ContextState();
        PlayerLoop& loop = PlayerLoop::Main();
        loop.AddShutdownStep(ShutdownStage::SceneContainers, "DI.SceneContainers", [created] {
            // Walks a copy, so tear-down calls that change `Scenes` cannot invalidate the
            // iterators. With A, B, C built in that order, C ends first; destroyed contexts are
            // skipped.
            const auto scenes = created->Scenes;
            for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
                if (SceneContext* context = it->Get()) context->EndContainer();
        });
        loop.AddShutdownStep(ShutdownStage::ProjectContainer, "DI.ProjectContainer", [created] {
            if (ProjectContext* context = created->Project.Get()) context->EndContainer();
        });
        return created;
    }();
    return *state;
}

}  // namespace

// ---- Context ----

void Context::VisitReferences(ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(Installers);
}

Context* Context::OwnerOf(const DiContainer& container) {
    // Entries of contexts freed without their calls (a test reset) stay behind
    // dead; a new container may reuse such an address.
    for (const auto& [owned, context] : State().Owners)
        if (owned == &container && context) return context.Get();
    return nullptr;
}

std::vector<InstallerComponent*> Context::InstallersToRun() const {
    std::vector<InstallerComponent*> installers;
    for (const auto& installer : Installers)
        if (InstallerComponent* alive = installer.Get()) installers.push_back(alive);
    // The fallback looks at the list, not at the result: a list holding only dead references runs
    // no installers at all.
    if (Installers.empty()) installers = GetGameObject()->GetComponents<InstallerComponent>();
    return installers;
}

void Context::Build(std::shared_ptr<DiContainer> container, DiContainer& injectFrom) {
    EndContainer();
    container_ = std::move(container);
    auto& owners = State().Owners;
    // Dead entries go first, since the new container may have the address of an old one. The entry
    // is added before any installer runs, so `OwnerOf` already answers during installation and
    // start.
    std::erase_if(owners, [](const auto& entry) { return !entry.second; });
    owners.emplace_back(container_.get(), Ref<Context>(this));
    try {
        for (InstallerComponent* installer : InstallersToRun()) {
            injectFrom.Inject(*installer);
            container_->Install(*installer);
        }
        container_->Start();
    } catch (...) {
        Console::LogException(std::current_exception(), "The container of '" + Name() + "' failed to build");
        EndContainer();
    }
}

void Context::EndContainer() {
    if (container_ == nullptr) return;
    // Clearing the member before `End` makes a nested `EndContainer` return at once and
    // `Container()` answer null during tear-down. The local pointer keeps the container alive, and
    // `OwnerOf` can still find this context until its entry is erased below.
    std::shared_ptr<DiContainer> container = std::move(container_);
    container_.reset();
    container->End();
    auto& owners = State().Owners;
    std::erase_if(
        owners, [&container](const auto& entry) { return entry.first == container.get() || !entry.second; });
}

// ---- ProjectContext ----

ProjectContext* ProjectContext::Instance() {
    return State().Project.Get();
}

DiContainer* ProjectContext::ProjectContainer() {
    ProjectContext* context = Instance();
    return context ? context->Container() : nullptr;
}

ProjectContext* ProjectContext::Create(const std::function<void(GameObject&)>& setup,
                                       Reflection::TypeRegistry* registry, std::string name) {
    GameObject* object = GameObject::Create(std::move(name));
    // Inactive until `Registry` is set, because `Awake` reads it.
    object->SetActive(false);
    if (setup) setup(*object);
    auto* context = object->AddComponent<ProjectContext>();
    context->Registry = registry;
    object->SetActive(true);  // Awake builds the project container
    return context;
}

void ProjectContext::Awake() {
    ContextState& state = State();
    if (state.Project && state.Project.Get() != this) {
        Console::LogError("There is already a project context: '" + Name() + "' builds no container.");
        return;
    }
    state.Project = Ref<ProjectContext>(this);
    Object::DontDestroyOnLoad(GetGameObject());
    auto container = DiContainer::Create(Registry ? *Registry : Reflection::TypeRegistry::Default());
    // Copied, not moved: the local pointer keeps the `injectFrom` reference valid even if `Build`
    // fails and drops its own.
    Build(container, *container);
}

void ProjectContext::OnDestroy() {
    EndContainer();
    ContextState& state = State();
    if (state.Project.Get() == this) state.Project.Reset();
}

// ---- SceneContext ----

SceneContext* SceneContext::Current() {
    ContextState& state = State();
    if (SceneContext* remembered = state.Current.Get()) return remembered;
    SceneContext* found = Object::FindObjectOfType<SceneContext>();
    // When nothing is found an empty reference is stored, so the next call searches again.
    state.Current = Ref<SceneContext>(found);
    return found;
}

DiContainer* SceneContext::CurrentContainer() {
    SceneContext* context = Current();
    return context ? context->Container() : nullptr;
}

void SceneContext::Awake() {
    // Built once every object of the scene has been activated; at once when
    // the scene is built already.
    GetGameObject()->GetScene().OnBuilt([self = Ref<SceneContext>(this)](Scene) {
        if (SceneContext* context = self.Get()) context->BuildSceneContainer();
    });
}

void SceneContext::BuildSceneContainer() {
    if (Container() != nullptr) return;
    DiContainer* parent = ProjectContext::ProjectContainer();
    std::shared_ptr<DiContainer> container;
    try {
        container = parent ? parent->CreateSubContainer()
                           : DiContainer::Create(Registry ? *Registry : Reflection::TypeRegistry::Default());
    } catch (...) {
        Console::LogException(std::current_exception(), "The container of '" + Name() + "' failed to build");
        return;
    }
    Build(container, parent ? *parent : *container);
    // A failed build is not listed, so the quit step sees only contexts whose container started.
    if (Container() == nullptr) return;
    auto& scenes = State().Scenes;
    std::erase_if(scenes, [](const Ref<SceneContext>& entry) { return !entry; });
    scenes.emplace_back(this);
}

void SceneContext::OnDestroy() {
    EndContainer();
    ContextState& state = State();
    if (state.Current.Get() == this) state.Current.Reset();
}

}  // namespace Engine::DI
