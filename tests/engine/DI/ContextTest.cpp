/*
 * Runs project and scene contexts on a headless engine and checks when their containers are built,
 * started and ended. The helper classes write lines to one shared journal, and the tests compare
 * it with exact lists, so a line added or moved in a helper changes what several tests expect. A
 * test that needs both levels calls CreateProject before Load, so that the scene's container finds
 * its parent. Destroyed objects and loaded scenes are checked after the engine has been stepped,
 * not straight after the request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets/RecordTypes.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/DI/Context.hpp"
#include "engine/DI/OwnerAlive.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/DI/ResourceSources.hpp"
#include "engine/DI/SceneSources.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Text/Json.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace ContextTest {
namespace {

using namespace Engine;
using namespace Engine::DI;
using Log = std::vector<std::string>;

// The log is a function-local static, so it outlives a single test and its lines carry over until
// someone takes them.
Log& Journal() {
    static Log log;
    return log;
}
Log TakeJournal() {
    // A moved-from vector is valid but its contents are unspecified, so the clear on the next line
    // is what guarantees an empty journal.
    Log taken = std::move(Journal());
    Journal().clear();
    return taken;
}

struct Ping {
    int Value = 0;
};

// A project service: eager through its start-up interface.
class Publisher : public IInitializable, public IDisposable {
public:
    using Inject = Deps<SignalBus&>;
    explicit Publisher(SignalBus& bus) : bus_(bus) {}
    void Initialize() override { Journal().push_back("publisher start"); }
    void Dispose() override { Journal().push_back("publisher end"); }
    void Publish(int value) { bus_.Fire(Ping{value}); }

private:
    // A plain reference: the bus has to outlive this object.
    SignalBus& bus_;
};

// A scene service that listens to the project service's signal.
class Listener : public IInitializable, public IDisposable {
public:
    using Inject = Deps<SignalBus&>;
    explicit Listener(SignalBus& bus) : bus_(bus) {}
    void Initialize() override {
        Journal().push_back("listener start");
        // The subscription is keyed by this object and the method, so Dispose must pass the same
        // pair to end it.
        bus_.Subscribe<Ping>(this, &Listener::OnPing);
    }
    void Dispose() override {
        // Pings come from a project service that outlives the scene. Without this call a later
        // Ping would reach a listener whose scene has ended.
        bus_.Unsubscribe<Ping>(this, &Listener::OnPing);
        Journal().push_back("listener end");
    }

private:
    void OnPing(const Ping& ping) { Journal().push_back("listener got " + std::to_string(ping.Value)); }
    SignalBus& bus_;
};

// A component made by the container; its injection comes before its Awake.
class Overlay : public Component {
public:
    static auto InjectFields() { return Fields(&Overlay::publisher_); }

protected:
    void Awake() override {
        // The text records the order: had Awake run before the field was filled, the pointer would
        // still be null and the journal would say "empty".
        Journal().push_back(publisher_ ? "overlay awake, injected" : "overlay awake, empty");
    }

private:
    Publisher* publisher_ = nullptr;
};

// Both a component and a disposable, so two sides can end it: the engine by destroying its object,
// and the container by calling Dispose.
class Closer : public Component, public IDisposable {
public:
    void Dispose() override { Journal().push_back("closer end"); }
};

class Probe : public Component {
public:
    // Set after AddComponent returns. That is early enough for Start and the quit call, but an
    // Awake here would run without it.
    std::string Label;

protected:
    void Start() override { Journal().push_back("start " + Label); }
    void OnApplicationQuit() override { Journal().push_back("quit " + Label); }
};

// A configuration record read through its field list; its enable hook runs on load.
struct GameSettings {
    std::string gameName;
    // Left out of the field list below, so the JSON does not fill it; it counts runs of the hook.
    int enableCalls = 0;
    void OnEnable() { ++enableCalls; }
    TAPPEL_FIELDS(GameSettings, TAPPEL_FIELD(gameName))
};

class ProjectInstaller : public InstallerComponent {
public:
    void InstallBindings() override {
        // The bus must be installed before the next line, because declaring a signal in a
        // container without one throws.
        SignalBusInstaller::Install(Container());
        Container().DeclareSignal<Ping>();
        Container().BindInterfacesAndSelfTo<Publisher>().AsSingle();
        // Nothing in the project resolves Overlay, so NonLazy is what gets it built at start. Its
        // need for a Publisher is met during that build, before Publisher's own Initialize is
        // called.
        Container().Bind<Overlay>().FromSource(NewComponentOnNewGameObject<Overlay>()).AsCached().NonLazy();
    }
};

class MainSceneInstaller : public InstallerComponent {
public:
    // Optional lets the installer work without a Publisher. When a project exists, the value comes
    // from the project's container, and it is already set when InstallBindings runs.
    static auto InjectFields() { return Fields(Optional(&MainSceneInstaller::publisher_)); }
    void InstallBindings() override {
        Journal().push_back(publisher_ ? "scene installer, injected" : "scene installer, empty");
        Container().BindInterfacesAndSelfTo<Listener>().AsSingle().NonLazy();
    }

private:
    Publisher* publisher_ = nullptr;
};

class Contexts : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops lines left behind by an earlier test, such as those written while its objects were
        // torn down.
        TakeJournal();
        Engine::RegisterTypes(registry);
        Reflection::ModuleBuilder module(registry, "Test");
        // The test's own classes are declared with their interfaces and bases in the same registry
        // that the containers are given.
        module.Class<Publisher>("Publisher", "Test").Interfaces<IInitializable, IDisposable>();
        module.Class<Listener>("Listener", "Test").Interfaces<IInitializable, IDisposable>();
        module.Class<ProjectInstaller>("ProjectInstaller", "Test").Base<InstallerComponent>();
        module.Class<MainSceneInstaller>("MainSceneInstaller", "Test").Base<InstallerComponent>();
        // "Main": a scene context with its installer, and a probe for the start calls.
        SceneManager::RegisterScene("Main", [](Scene) {
            auto* context = GameObject::Create("SceneContext");
            context->AddComponent<MainSceneInstaller>();
            context->AddComponent<SceneContext>();
            context->AddComponent<Probe>()->Label = "main";
        });
        // This context has no installer and no probe, so loading the scene adds no lines of its
        // own. Whatever the journal then holds comes from the scene being left.
        SceneManager::RegisterScene("Other",
                                    [](Scene) { GameObject::Create("Other")->AddComponent<SceneContext>(); });
    }

    // The callback adds the installer while the context is being created. By the time Create
    // returns, the container is built and started, without any engine step.
    ProjectContext* CreateProject() {
        return ProjectContext::Create([](GameObject& object) { object.AddComponent<ProjectInstaller>(); },
                                      &registry);
    }

    // The load is asynchronous, so the engine is stepped twice before returning. Callers rely on
    // the scene's start calls having run by then.
    void Load(const char* scene) {
        SceneManager::LoadSceneAsync(scene);
        engine.Step(2);
    }

    Reflection::TypeRegistry registry;  // outlives the engine's objects
    // Members are destroyed in reverse order of declaration, so swapping this with the registry
    // would free the registry first.
    Testing::HeadlessEngine engine;
};

TEST_F(Contexts, ProjectAndSceneContainersFromStartToSceneUnload) {
    // This probe exists before the project, yet its Start waits for an engine step. That is why
    // "start early" is absent from the first list and leads the second.
    GameObject::Create("Early")->AddComponent<Probe>()->Label = "early";
    ProjectContext* project = CreateProject();
    ASSERT_NE(project->Container(), nullptr);
    EXPECT_EQ(ProjectContext::Instance(), project);
    EXPECT_EQ(project->GetGameObject()->GetScene().Name(), SceneManager::PersistentSceneName);
    // Eager objects first, then the start-up calls, all before any component's start.
    EXPECT_EQ(TakeJournal(), (Log{"overlay awake, injected", "publisher start"}));

    Load("Main");
    DiContainer* scene = SceneContext::CurrentContainer();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Parent(), project->Container());
    // The scene container is built once the scene's objects are active; start calls come later.
    EXPECT_EQ(TakeJournal(),
              (Log{"start early", "scene installer, injected", "listener start", "start main"}));

    // Publisher is bound only in the project, so the scene's container gets it from its parent and
    // both calls give the same object.
    auto publisher = project->Container()->Resolve<Publisher>();
    EXPECT_EQ(scene->Resolve<Publisher>(), publisher);
    // The 7 travels from the publisher through the bus to the listener's OnPing, which writes
    // "listener got 7".
    publisher->Publish(7);
    EXPECT_EQ(TakeJournal(), (Log{"listener got 7"}));

    // Unloading the scene ends its container; the project's objects stay.
    Load("Other");
    EXPECT_EQ(TakeJournal(), (Log{"listener end"}));
    EXPECT_NE(SceneContext::CurrentContainer(), scene);
    EXPECT_EQ(project->Container()->Resolve<Publisher>(), publisher);
    Overlay* overlay = Object::FindObjectOfType<Overlay>();
    ASSERT_NE(overlay, nullptr);
    // Overlay hangs under the project context's transform, which is in the persistent scene, so
    // the scene change leaves it alone.
    EXPECT_EQ(overlay->GetTransform()->Parent(), project->GetTransform());
    // The journal stays empty because the listener unsubscribed when its container ended.
    publisher->Publish(8);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(Contexts, QuitEndsSceneContainersThenTheProjectContainer) {
    CreateProject();
    Load("Main");
    TakeJournal();
    Application::Quit();
    engine.Step();
    PlayerLoop::Main().Shutdown();
    // Components hear of the quit while the containers still work. The child container then ends
    // before its parent, so the listener can still use the bus it unsubscribes from.
    EXPECT_EQ(TakeJournal(), (Log{"quit main", "listener end", "publisher end"}));
}

TEST_F(Contexts, TheCurrentSceneContextIsRememberedUntilItIsDestroyed) {
    // With no context in any scene the answer is null, not an exception.
    EXPECT_EQ(SceneContext::Current(), nullptr);
    ProjectContext* project = CreateProject();
    Load("Main");
    SceneContext* main = SceneContext::Current();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->Container(), nullptr);
    EXPECT_EQ(main->Container()->Parent(), project->Container());

    // A second context found later does not replace the remembered one.
    GameObject::Create("Late")->AddComponent<SceneContext>();
    EXPECT_EQ(SceneContext::Current(), main);

    Load("Other");
    SceneContext* other = SceneContext::Current();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, main);
    // The name rules out the context on "Late", which would also differ from main.
    EXPECT_EQ(other->GetGameObject()->Name(), "Other");
}

TEST_F(Contexts, ComponentsFromTemplatesAndResourcePrefabs) {
    Assets::Resources::AddPrefab("EventSystem", [](GameObject& root) { root.AddComponent<Overlay>(); });
    GameObject* toast = GameObject::CreateTemplate("Toast");
    // The label is set on the template, and the copy resolved below is expected to carry it.
    toast->AddComponent<Probe>()->Label = "toast";

    ProjectContext* project = CreateProject();
    DiContainer& container = *project->Container();
    // Removes the lines from the project's own Overlay, so that the next check sees only the
    // copy's.
    TakeJournal();
    // Sources are used as any binding's: these two by a child container, on first need.
    auto child = container.CreateSubContainer();
    // The project binds Overlay too, but the child's own binding wins here. The copy's Publisher
    // still comes from the parent.
    child->Bind<Overlay>().FromSource(ComponentInNewCopyOfResource<Overlay>("EventSystem")).AsCached();
    child->Bind<Probe>().FromSource(ComponentInNewCopyOf<Probe>(toast)).AsCached();
    child->Start();

    auto events = child->Resolve<Overlay>();
    EXPECT_EQ(TakeJournal(), (Log{"overlay awake, injected"}));  // injected before its Awake
    EXPECT_NE(events->GetGameObject(), Assets::Resources::LoadPrefab("EventSystem"));
    EXPECT_EQ(events->GetGameObject()->Name(), "EventSystem(Clone)");
    EXPECT_EQ(child->Resolve<Probe>()->Label, "toast");
    EXPECT_FALSE(events->GetGameObject()->IsTemplate());

    auto missing = container.CreateSubContainer();
    missing->Bind<Overlay>().FromSource(ComponentInNewCopyOfResource<Overlay>("Nowhere")).AsCached();
    // A wrong resource name goes unnoticed while binding and throws on the first Resolve.
    EXPECT_THROW(missing->Resolve<Overlay>(), InvalidOperationException);
}

TEST_F(Contexts, TearDownSkipsAComponentThatIsGoneAlready) {
    auto container = DiContainer::Create(registry);
    // Bound as IDisposable as well, so that ending the container would normally call Dispose on
    // the component.
    container->Bind<IDisposable, Closer>().To<Closer>().FromSource(NewComponentOnNewGameObject<Closer>("Closer")).AsCached().NonLazy();
    container->Start();
    Closer* closer = Object::FindObjectOfType<Closer>();
    ASSERT_NE(closer, nullptr);
    EXPECT_EQ(closer->GetGameObject()->GetScene().Name(), SceneManager::PersistentSceneName);  // a root container's
    Object::Destroy(closer->GetGameObject());
    // Destroy is completed by this step, so the component is gone before the container ends. The
    // empty journal shows that its Dispose was not called.
    engine.Step();
    container->End();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(Contexts, AConfigAssetFromTheResourcesByPath) {
    TestSupport::TempFolder folder;
    Storage::Paths::SetAssetsFolder(folder.Path());
    Storage::Files::CreateDirectories(folder.Path() / "Resources" / "GameConfigs");
    // The path used for binding, "GameConfigs/GameSettings", is relative to the Resources folder
    // and leaves out the .json ending.
    Storage::Files::WriteAllText(folder.Path() / "Resources" / "GameConfigs" / "GameSettings.json",
                                 R"({"gameName":"Tappel"})");
    Assets::RecordTypes::Register<GameSettings>(
        "GameSettings",
        [](const Json::JsonValue& json, GameSettings& s) { Json::PopulateFromValue(json, s); });

    auto container = DiContainer::Create(registry);
    container->Bind<GameSettings>()
        .FromSource(ConfigFromResources<GameSettings>("GameConfigs/GameSettings"))
        .AsSingle()
        .NonLazy();
    container->Start();
    auto settings = container->Resolve<GameSettings>();
    EXPECT_EQ(settings->gameName, "Tappel");
    EXPECT_EQ(settings->enableCalls, 1);
    // The container and a direct load share one record, which fits the enable hook having run just
    // once.
    EXPECT_EQ(Assets::Resources::Load<GameSettings>("GameConfigs/GameSettings"), settings);

    auto missing = DiContainer::Create(registry);
    missing->Bind<GameSettings>()
        .FromSource(ConfigFromResources<GameSettings>("GameConfigs/Nowhere"))
        .AsSingle();
    EXPECT_THROW(missing->Resolve<GameSettings>(), InvalidOperationException);
    // The assets folder is static state, so without this reset later tests would still look in
    // this test's folder.
    Storage::Paths::ResetForTests();
}

TEST_F(Contexts, OwnerBoundSubscriptionsEndWithTheirOwner) {
    CreateProject();
    auto& bus = *ProjectContext::ProjectContainer()->Resolve<SignalBus>();
    auto* owner = GameObject::Create("Owner")->AddComponent<Probe>();
    int received = 0;
    // No token is kept: the Ref to the probe decides how long the subscription lasts. Ping 1 is
    // counted; ping 2 comes after the owner is destroyed and is not.
    bus.Subscribe<Ping>([&received](const Ping&) { ++received; }, WhileAlive(Ref<Probe>(owner)));
    bus.Fire(Ping{1});
    Object::Destroy(owner->GetGameObject());
    engine.Step();
    bus.Fire(Ping{2});
    EXPECT_EQ(received, 1);
    EXPECT_EQ(bus.SubscriberCount<Ping>(), 0u);
}

}  // namespace
}  // namespace ContextTest
