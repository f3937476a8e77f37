/*
 * Drives the dependency injection container from binding to teardown: which contracts a binding
 * answers, how long its objects live, and in what order they are created, started, disposed and
 * destroyed. A test binds, calls Start where start-up matters, resolves or instantiates, and
 * compares the objects or the lines that test classes wrote to a shared Journal. The fixture
 * registers the test types and makes a fresh registry, journal and container for each test. Bind
 * is refused once Start has run, so a container's bindings come first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Installer.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"

namespace ContainerTest {
namespace {

using Engine::InvalidOperationException;
using Engine::DI::DiContainer;
using Engine::DI::IDisposable;
using Engine::DI::IInitializable;
using Engine::DI::ITickable;

// What the test objects did, in order.
struct Journal {
    std::vector<std::string> Lines;
    void Write(std::string line) { Lines.push_back(std::move(line)); }
};

struct ILog {
    virtual ~ILog() = default;
    virtual std::string Name() const = 0;
};
struct ConsoleLog : ILog {
    // Counts constructions over the whole process, which lets tests tell a new object from a
    // reused one; SetUp sets it back to 0 because the count would otherwise carry over from test
    // to test.
    static inline int Made = 0;
    ConsoleLog() { ++Made; }
    std::string Name() const override { return "console"; }
};
struct FileLog : ILog {
    std::string Name() const override { return "file"; }
};

struct IAudio {
    virtual ~IAudio() = default;
};

// Bound by its interfaces: lifecycle calls go to the journal.
class Audio : public IAudio, public IInitializable, public IDisposable {
public:
    using Inject = Engine::DI::Deps<Journal&>;
    explicit Audio(Journal& journal) : journal_(journal) { journal_.Write("new Audio"); }
    // Writes through a reference, so the journal has to outlive the object; the fixture declares
    // its journal before the container, whose pointer is therefore released first.
    ~Audio() override { journal_.Write("~Audio"); }
    void Initialize() override { journal_.Write("Audio.Initialize"); }
    void Dispose() override { journal_.Write("Audio.Dispose"); }

private:
    Journal& journal_;
};

class Ads : public IInitializable, public IDisposable {
public:
    using Inject = Engine::DI::Deps<Journal&, IAudio&>;
    // The audio parameter is not kept. It makes Ads depend on IAudio, which forces the audio
    // object to exist before this constructor runs.
    Ads(Journal& journal, IAudio&) : journal_(journal) { journal_.Write("new Ads"); }
    ~Ads() override { journal_.Write("~Ads"); }
    void Initialize() override { journal_.Write("Ads.Initialize"); }
    void Dispose() override { journal_.Write("Ads.Dispose"); }

private:
    Journal& journal_;
};

// Has a start-up call but is bound as itself only: no call.
class SelfOnly : public IInitializable {
public:
    using Inject = Engine::DI::Deps<Journal&>;
    explicit SelfOnly(Journal& journal) : journal_(journal) { journal_.Write("new SelfOnly"); }
    void Initialize() override { journal_.Write("SelfOnly.Initialize"); }

private:
    Journal& journal_;
};

struct IRule {
    virtual ~IRule() = default;
    virtual int Points() const = 0;
};
struct RuleOne : IRule {
    int Points() const override { return 1; }
};
struct RuleTwo : IRule {
    int Points() const override { return 2; }
};

// Required, optional and list dependencies, then fields, then a method.
class Scores {
public:
    using Inject = Engine::DI::Deps<ILog&, IAudio*, std::vector<IRule*>>;
    // The three parameter forms differ when nothing is bound: a reference makes creation fail, a
    // pointer becomes null and a vector stays empty.
    Scores(ILog& log, IAudio* audio, std::vector<IRule*> rules)
        : Log(log), Audio(audio), Rules(std::move(rules)) {}

    // Fields are filled after construction, so the defaults below hold while the constructor runs.
    // Missing is marked Optional, and AllRules takes the same bindings as the constructor's list
    // but as shared pointers.
    static auto InjectFields() {
        return Engine::DI::Fields(&Scores::Container, Engine::DI::Optional(&Scores::Missing),
                                  &Scores::AllRules);
    }
    static auto InjectMethods() { return Engine::DI::Methods(&Scores::Init); }
    // Records whether Container was already set when this ran, which is how the test proves that
    // fields are injected before methods.
    void Init(Journal& journal, const std::vector<std::shared_ptr<IRule>>& rules) {
        journal.Write("Init sees container " + std::string(Container ? "set" : "unset"));
        InitRules = rules.size();
    }

    ILog& Log;
    IAudio* Audio;
    std::vector<IRule*> Rules;
    DiContainer* Container = nullptr;
    IAudio* Missing = nullptr;
    std::vector<std::shared_ptr<IRule>> AllRules;
    std::size_t InitRules = 0;
};

struct Consumer;
struct SpecialConsumer;
struct Ticker;
void RegisterLater(Engine::Reflection::ModuleBuilder& module);

class ContainerTest : public ::testing::Test {
protected:
    // Interfaces are registered before the classes that name them, and the container is created
    // after that. The journal binding made here comes first in Bindings() and lets constructors
    // take a Journal&. RegisterLater covers types that are still incomplete at this point.
    void SetUp() override {
        Engine::RegisterTypes(registry);
        Engine::Reflection::ModuleBuilder module(registry, "Test");
        module.Interface<IAudio>("IAudio", "Test");
        module.Interface<ILog>("ILog", "Test");
        module.Interface<IRule>("IRule", "Test");
        module.Class<Audio>("Audio", "Test").Interfaces<IAudio, IInitializable, IDisposable>();
        module.Class<Ads>("Ads", "Test").Interfaces<IInitializable, IDisposable>();
        module.Class<RuleOne>("RuleOne", "Test").Interfaces<IRule>();
        module.Class<RuleTwo>("RuleTwo", "Test").Interfaces<IRule>();
        module.Class<ConsoleLog>("ConsoleLog", "Test").Interfaces<ILog>();
        RegisterLater(module);
        container = DiContainer::Create(registry);
        container->Bind<Journal>().FromInstance(journal).AsSingle();
        ConsoleLog::Made = 0;
    }

    Engine::Reflection::TypeRegistry registry;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<DiContainer> container;
};

// Audio is bound by its three interfaces and not by its own class: Resolve<Audio> therefore
// throws, and TryResolve<Audio> gives null for the same lookup.
TEST_F(ContainerTest, InterfacesOnlyBindingAnswersTheInterfacesNotTheClass) {
    container->BindInterfacesTo<Audio>().AsCached();
    container->Bind<ILog>().To<ConsoleLog>().AsSingle();
    container->Start();
    EXPECT_NE(container->Resolve<IAudio>(), nullptr);
    EXPECT_EQ(container->TryResolve<Audio>(), nullptr);
    EXPECT_THROW(container->Resolve<Audio>(), InvalidOperationException);
    EXPECT_EQ(container->TryResolve<ConsoleLog>(), nullptr);
    // Every contract of the binding is the same object.
    auto audio = container->Resolve<IAudio>();
    EXPECT_EQ(dynamic_cast<IDisposable*>(audio.get()), container->Resolve<IDisposable>().get());
}

// ConsoleLog has two cached bindings here, so two objects are made however often they are
// resolved. RuleOne has one binding with two contracts, and both give the same object; FileLog is
// new at each Resolve.
TEST_F(ContainerTest, CachedIsOnePerBindingSingleOnePerClassTransientOnePerInjection) {
    container->Bind<ConsoleLog>().AsCached();
    container->Bind<ILog>().To<ConsoleLog>().AsCached();
    container->Bind<IRule, RuleOne>().To<RuleOne>().AsSingle();
    container->Bind<FileLog>().AsTransient();
    EXPECT_NE(container->Resolve<ConsoleLog>().get(), container->Resolve<ILog>().get());
    EXPECT_EQ(container->Resolve<ConsoleLog>(), container->Resolve<ConsoleLog>());
    EXPECT_EQ(ConsoleLog::Made, 2);
    EXPECT_EQ(container->Resolve<IRule>().get(), container->Resolve<RuleOne>().get());
    EXPECT_NE(container->Resolve<FileLog>(), container->Resolve<FileLog>());
}

TEST_F(ContainerTest, ADuplicateSingleBindingIsRefusedAndEarlierBindingsStay) {
    container->Bind<ILog>().To<ConsoleLog>().AsSingle();
    container->Bind<RuleOne>().AsCached();
    // ConsoleLog is already single through the ILog binding. The rule goes by the class that is
    // made and not by the contract, so a second single binding is refused even though it is asked
    // for under another type.
    EXPECT_THROW(container->Bind<ConsoleLog>().AsSingle(), InvalidOperationException);
    container->Bind<RuleTwo>().AsCached();  // installation goes on
    EXPECT_EQ(container->Resolve<ILog>()->Name(), "console");
    EXPECT_NE(container->Resolve<RuleOne>(), nullptr);
    EXPECT_NE(container->Resolve<RuleTwo>(), nullptr);
    EXPECT_EQ(container->TryResolve<ConsoleLog>(), nullptr);  // the refused binding is gone
}

TEST_F(ContainerTest, EagerObjectsExistAtStartLazyOnesOnFirstInjection) {
    container->Bind<ILog>().To<ConsoleLog>().AsCached();
    container->Bind<ConsoleLog>().AsCached().NonLazy();
    container->Start();
    EXPECT_EQ(ConsoleLog::Made, 1);
    container->Resolve<ILog>();
    container->Resolve<ILog>();
    EXPECT_EQ(ConsoleLog::Made, 2);
}

TEST_F(ContainerTest, StartUpInBindingOrderTearDownInReverseCreationOrder) {
    // Ads is bound first but needs the audio service, so Audio is created first.
    container->BindInterfacesTo<Ads>().AsCached();
    container->Bind<SelfOnly>().AsCached().NonLazy();
    container->BindInterfacesTo<Audio>().AsCached();
    container->Start();
    // SelfOnly is created at start but gets no Initialize, because IInitializable is not among its
    // contracts. The Initialize calls follow binding order, Ads before Audio, although the audio
    // object was created first.
    EXPECT_EQ(journal->Lines, (std::vector<std::string>{"new Audio", "new Ads", "new SelfOnly",
                                                        "Ads.Initialize", "Audio.Initialize"}));
    journal->Lines.clear();
    container->End();
    // Dispose runs for both objects before either is destroyed, and both passes go backwards
    // through the creation order, Audio then Ads. SelfOnly writes nothing when destroyed, so four
    // lines are expected.
    EXPECT_EQ(journal->Lines, (std::vector<std::string>{"Ads.Dispose", "Audio.Dispose", "~Ads", "~Audio"}));
    container->End();  // once only
    EXPECT_EQ(journal->Lines.size(), 4u);
}

TEST_F(ContainerTest, InstantiatedObjectsGetNoStartUpCall) {
    container->BindInterfacesTo<Audio>().AsCached();
    container->Start();
    journal->Lines.clear();
    auto ads = container->Instantiate<Ads>();
    EXPECT_EQ(journal->Lines, (std::vector<std::string>{"new Ads"}));
}

struct Consumer {
    using Inject = Engine::DI::Deps<ILog&>;
    explicit Consumer(ILog& log) : Log(log) {}
    ILog& Log;
};
struct SpecialConsumer : Consumer {
    using Consumer::Consumer;
};
struct OtherConsumer {
    using Inject = Engine::DI::Deps<ILog*>;
    // The pointer makes the log optional, so a container without a matching binding passes null
    // where Consumer's reference would fail.
    explicit OtherConsumer(ILog* log) : Log(log) {}
    ILog* Log;
};

TEST_F(ContainerTest, ARestrictedBindingWinsForItsConsumerOnly) {
    // With both bindings present a Consumer still gets one answer, FileLog: the restricted binding
    // takes precedence for it and is left out for other consumers. Two unrestricted ILog bindings
    // would make the lookup ambiguous.
    container->Bind<ILog>().To<FileLog>().AsCached().WhenInjectedInto<Consumer>();
    container->Bind<ILog>().To<ConsoleLog>().AsCached();
    EXPECT_EQ(container->Instantiate<Consumer>()->Log.Name(), "file");
    EXPECT_EQ(container->Instantiate<SpecialConsumer>()->Log.Name(), "file");  // a subclass of the consumer
    EXPECT_EQ(container->Instantiate<OtherConsumer>()->Log->Name(), "console");
    EXPECT_EQ(container->Resolve<ILog>()->Name(), "console");

    // With only a restricted binding, everyone else finds nothing.
    auto other = DiContainer::Create(registry);
    other->Bind<ILog>().To<FileLog>().AsCached().WhenInjectedInto(typeid(Consumer));
    EXPECT_EQ(other->Instantiate<OtherConsumer>()->Log, nullptr);
    EXPECT_EQ(other->Instantiate<Consumer>()->Log.Name(), "file");
}

TEST_F(ContainerTest, ChildSeesParentBindingsAndNeverTheReverse) {
    container->Bind<ILog>().To<ConsoleLog>().AsSingle();
    container->Bind<IRule>().To<RuleOne>().AsCached();
    container->Start();
    auto child = container->CreateSubContainer();
    child->Bind<IAudio>().To<Audio>().AsCached();
    child->Bind<IRule>().To<RuleTwo>().AsCached();
    child->Start();
    // Lookups go up to the parent but not down, so the parent finds no IAudio. Resolve<IRule>
    // stops at the child's RuleTwo, 2 points, where ResolveAll gathers from both levels and puts
    // the parent's RuleOne in front: 1, 2.
    EXPECT_EQ(child->Resolve<ILog>(), container->Resolve<ILog>());
    EXPECT_EQ(container->TryResolve<IAudio>(), nullptr);
    EXPECT_EQ(child->Resolve<IRule>()->Points(), 2);  // the nearest binding
    std::vector<int> points;
    for (const auto& rule : child->ResolveAll<IRule>()) points.push_back(rule->Points());
    EXPECT_EQ(points, (std::vector<int>{1, 2}));  // parents first

    container->End();  // ends the child first
    EXPECT_EQ(child->State(), Engine::DI::ContainerState::Ended);
}

TEST_F(ContainerTest, RequiredOptionalAndListDependenciesThenFieldsThenMethods) {
    container->Bind<ILog>().To<ConsoleLog>().AsSingle();
    auto scores = container->Instantiate<Scores>();
    EXPECT_EQ(scores->Log.Name(), "console");
    EXPECT_EQ(scores->Audio, nullptr);
    EXPECT_TRUE(scores->Rules.empty());
    EXPECT_EQ(scores->Container, container.get());
    EXPECT_EQ(journal->Lines, (std::vector<std::string>{"Init sees container set"}));

    auto withRules = DiContainer::Create(registry);
    withRules->Bind<Journal>().FromInstance(journal);
    withRules->Bind<ILog>().To<FileLog>().AsSingle();
    withRules->Bind<IAudio>().To<Audio>().AsCached();
    withRules->Bind<IRule>().To<RuleTwo>().AsCached();
    withRules->Bind<IRule>().To<RuleOne>().AsTransient();
    auto full = withRules->Instantiate<Scores>();
    ASSERT_EQ(full->Rules.size(), 2u);
    EXPECT_EQ(full->Rules[0]->Points(), 2);  // binding order
    EXPECT_EQ(full->Rules[1]->Points(), 1);
    EXPECT_NE(full->Audio, nullptr);
    EXPECT_EQ(full->AllRules.size(), 2u);
    EXPECT_EQ(full->InitRules, 2u);

    auto missing = DiContainer::Create(registry);
    EXPECT_THROW(missing->Instantiate<Scores>(), InvalidOperationException);  // no ILog
}

// Consumer holds its log by reference and owns nothing, so something tied to the consumer must
// keep the transient FileLog alive until the call to Name. Once the block ends, the expired weak
// pointer shows that the container held no owning pointer to the consumer.
TEST_F(ContainerTest, TransientDependenciesLiveAsLongAsTheirConsumer) {
    container->Bind<ILog>().To<FileLog>().AsTransient();
    std::weak_ptr<Consumer> watch;
    {
        auto consumer = container->Instantiate<Consumer>();
        watch = consumer;
        EXPECT_EQ(consumer->Log.Name(), "file");  // still alive
    }
    EXPECT_TRUE(watch.expired());
}

struct Throwing {
    Throwing() { throw std::runtime_error("no device"); }
};

TEST_F(ContainerTest, AConstructorThatThrowsAtStartFailsTheBuild) {
    container->Bind<Throwing>().AsCached().NonLazy();
    try {
        // Start creates the NonLazy object, so the constructor's exception comes out of Start
        // itself, with its message unchanged.
        container->Start();
        FAIL() << "Start should throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no device");
    }
}

TEST_F(ContainerTest, ResolvingDuringInstallationCreatesWhatIsBoundSoFar) {
    container->Bind<ILog>().To<ConsoleLog>().AsCached();
    // ResolveAll works before Start and creates the one ILog bound so far. Start keeps that cached
    // object, so Made stays 1 afterwards.
    EXPECT_EQ(container->ResolveAll<ILog>().size(), 1u);
    EXPECT_EQ(ConsoleLog::Made, 1);
    EXPECT_EQ(container->TryResolve<IRule>(), nullptr);
    container->Bind<IRule>().To<RuleOne>().AsCached();
    container->Start();
    EXPECT_EQ(ConsoleLog::Made, 1);
    EXPECT_THROW(container->Bind<IRule>().To<RuleTwo>(), InvalidOperationException);  // closed after start
}

// The class is named at run time and needs no binding; the template argument is the type to hand
// back. RuleTwo is an IRule, so the first call works, but it is no IAudio, so the second fails on
// the cast. IRule itself cannot be created.
TEST_F(ContainerTest, InstantiateByTypeIdChecksTheCast) {
    auto rule = container->Instantiate<IRule>(typeid(RuleTwo));
    EXPECT_EQ(rule->Points(), 2);
    EXPECT_THROW(container->Instantiate<IAudio>(typeid(RuleTwo)), Engine::InvalidCastException);
    EXPECT_THROW(container->Instantiate(typeid(IRule)), InvalidOperationException);  // an interface
}

TEST_F(ContainerTest, BindingByRunTimeTypeIdAsDiscoveryLoopsDo) {
    // Binds the classes the registry lists under IRule without naming one. RuleOne comes out
    // before RuleTwo, matching their registration in SetUp, so the second entry of ResolveAll is
    // the RuleTwo object.
    for (const auto* type : registry.DerivedTypes<IRule>())
        container->BindInterfacesAndSelfTo(type->Id).AsCached();
    container->Bind(typeid(ConsoleLog)).AsSingle();
    std::vector<int> points;
    for (const auto& rule : container->ResolveAll<IRule>()) points.push_back(rule->Points());
    EXPECT_EQ(points, (std::vector<int>{1, 2}));
    EXPECT_EQ(container->Resolve<RuleTwo>().get(), container->ResolveAll<IRule>()[1].get());
    EXPECT_NE(container->Resolve(typeid(ConsoleLog)), nullptr);
    EXPECT_EQ(container->TryResolve(typeid(ILog)), nullptr);
    // A class that is no such contract is refused, and leaves no binding behind.
    EXPECT_THROW(container->Bind(typeid(ILog)).To(typeid(RuleOne)), Engine::ArgumentException);
    EXPECT_FALSE(container->HasBinding<ILog>());
}

struct GameConfig {
    int Interval = 10;
};
struct KitConfig {
    static inline int Asked = 0;
    GameConfig Game;
    // Hands out the address of a member, so the GameConfig lives inside its KitConfig and is not
    // an object of its own; Asked counts the calls.
    GameConfig* GetGameConfig() {
        ++Asked;
        return &Game;
    }
};

TEST_F(ContainerTest, GetterBindingIsCalledWhenFirstAskedAndCached) {
    KitConfig::Asked = 0;
    container->Bind<KitConfig>().AsSingle();
    container->Bind<GameConfig>().FromResolveGetter<KitConfig>(&KitConfig::GetGameConfig).AsCached();
    container->Start();
    // Start leaves the getter uncalled because the binding is lazy. The first Resolve calls it on
    // the container's KitConfig and gives the address of its Game member, not a copy; the second
    // uses the cached result, so Asked ends at 1.
    EXPECT_EQ(KitConfig::Asked, 0);
    auto config = container->Resolve<GameConfig>();
    EXPECT_EQ(config.get(), &container->Resolve<KitConfig>()->Game);
    container->Resolve<GameConfig>();
    EXPECT_EQ(KitConfig::Asked, 1);
}

TEST_F(ContainerTest, CreationCallbackGetsTheCreatingContainerAndTheObject) {
    std::vector<std::string> seen;
    container->Bind<ILog>().To<ConsoleLog>().AsCached().OnInstantiated<ConsoleLog>(
        [&](DiContainer& owner, ConsoleLog& log) {
            // The callback notes which container made the object. The request comes through the
            // child, but the binding belongs to the parent, so owner is the parent and the line
            // reads console@project; the second Resolve finds the cached object and adds no line.
            seen.push_back(log.Name() + (&owner == container.get() ? "@project" : ""));
        });
    auto child = container->CreateSubContainer();
    child->Resolve<ILog>();
    child->Resolve<ILog>();
    EXPECT_EQ(seen, (std::vector<std::string>{"console@project"}));
    // A transient binding calls back for every new object, also when resolved by its own type.
    container->Bind<FileLog>().AsTransient().OnInstantiated<FileLog>(
        [&](DiContainer&, FileLog& log) { seen.push_back(log.Name()); });
    child->Resolve<FileLog>();
    child->Resolve<FileLog>();
    EXPECT_EQ(seen, (std::vector<std::string>{"console@project", "file", "file"}));
}

struct Loop {
    using Inject = Engine::DI::Deps<std::shared_ptr<struct LoopB>>;
    explicit Loop(std::shared_ptr<struct LoopB>) {}
};
struct LoopB {
    using Inject = Engine::DI::Deps<Loop&>;
    explicit LoopB(Loop&) {}
};

TEST_F(ContainerTest, CircularConstructorDependencyAndAmbiguityAreErrors) {
    container->Bind<Loop>().AsCached();
    container->Bind<LoopB>().AsCached();
    // Making Loop calls for LoopB, which calls for Loop again before the first one exists. The
    // transient bindings repeat this without a cached object to stop at, so the cycle has to be
    // detected during creation or the recursion would not end.
    EXPECT_THROW(container->Resolve<Loop>(), InvalidOperationException);
    auto transients = DiContainer::Create(registry);
    transients->Bind<Loop>().AsTransient();
    transients->Bind<LoopB>().AsTransient();
    EXPECT_THROW(transients->Resolve<Loop>(), InvalidOperationException);
    EXPECT_THROW(transients->Resolve<LoopB>(), InvalidOperationException);
    container->Bind<ILog>().To<ConsoleLog>().AsCached();
    container->Bind<ILog>().To<FileLog>().AsCached();
    EXPECT_THROW(container->Resolve<ILog>(), InvalidOperationException);
    EXPECT_EQ(container->ResolveAll<ILog>().size(), 2u);
}

struct Ticker : ITickable {
    int Ticks = 0;
    void Tick() override { ++Ticks; }
};

TEST_F(ContainerTest, TickablesTickEachFrameWhileTheirContainerLives) {
    container->BindInterfacesAndSelfTo<Ticker>().AsCached();
    container->Start();
    // Holding the shared pointer keeps the ticker alive past End, so its count can still be read.
    // Three steps give Ticks = 3, and the two after End must add nothing.
    auto ticker = container->Resolve<Ticker>();
    Engine::PlayerLoop::Main().Step(3);
    EXPECT_EQ(ticker->Ticks, 3);
    container->End();
    Engine::PlayerLoop::Main().Step(2);
    EXPECT_EQ(ticker->Ticks, 3);
}

// Installers: sub-installers run into the same container, in call order;
// arguments are handed to the installer's constructor.
class LeafInstaller : public Engine::DI::Installer<LeafInstaller> {
public:
    using Inject = Engine::DI::Deps<Journal&>;
    // The journal comes from the container by the Inject list, and name from the extra argument of
    // Install, which follows the injected ones. The calls below pass a literal and a std::string,
    // and both end up as this parameter.
    LeafInstaller(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void InstallBindings() override { journal_.Write("install " + name_); }

private:
    Journal& journal_;
    std::string name_;
};

class RootInstaller : public Engine::DI::Installer<RootInstaller> {
public:
    void InstallBindings() override {
        Container().Bind<ILog>().To<ConsoleLog>().AsSingle();
        LeafInstaller::Install(Container(), "first");
        LeafInstaller::Install(Container(), std::string("second"));
    }
};

TEST_F(ContainerTest, InstallersRunSubInstallersInCallOrderWithTheirArguments) {
    RootInstaller::Install(*container);
    EXPECT_EQ(journal->Lines, (std::vector<std::string>{"install first", "install second"}));
    EXPECT_EQ(container->Resolve<ILog>()->Name(), "console");
}

// A component-like object made elsewhere and injected afterwards; its class is
// known to the registry, so injecting it through a base reference fills the
// whole object.
struct ComponentBase {
    virtual ~ComponentBase() = default;
};
struct HudComponent : ComponentBase {
    static auto InjectFields() { return Engine::DI::Fields(&HudComponent::Log); }
    static auto InjectMethods() { return Engine::DI::Methods(&HudComponent::Init); }
    void Init(Journal& journal) { journal.Write(std::string("Init after field: ") + (Log ? "yes" : "no")); }
    ILog* Log = nullptr;
};

TEST_F(ContainerTest, InjectFillsAnExistingObjectByItsRunTimeClass) {
    container->Bind<ILog>().To<ConsoleLog>().AsSingle();
    HudComponent hud;
    ComponentBase& seen = hud;
    // The argument's static type has no fields or methods to inject. Injection reaches Log and
    // Init by way of the run-time type, HudComponent, and Init sees Log already filled.
    container->Inject(seen);
    EXPECT_NE(hud.Log, nullptr);
    EXPECT_EQ(journal->Lines, (std::vector<std::string>{"Init after field: yes"}));
}

// Two cached services that know each other through fields.
struct Left;
struct Right {
    static auto InjectFields() { return Engine::DI::Fields(&Right::Other); }
    Left* Other = nullptr;
};
struct Left {
    static auto InjectFields() { return Engine::DI::Fields(&Left::Other); }
    Right* Other = nullptr;
};

TEST_F(ContainerTest, FieldInjectionMayCloseACycleBetweenCachedObjects) {
    container->Bind<Left>().AsCached();
    container->Bind<Right>().AsCached();
    // Left is built before its fields are filled, so when Right's field asks for a Left the
    // half-finished object can be handed over. This relies on the objects being cached; a
    // constructor cycle has no object to give at that point.
    auto left = container->Resolve<Left>();
    auto right = container->Resolve<Right>();
    EXPECT_EQ(left->Other, right.get());
    EXPECT_EQ(right->Other, left.get());
}

TEST_F(ContainerTest, BindingsListTheContainersOwnInBindingOrderWithScopeEagernessAndInstance) {
    container->Bind<ILog>().To<ConsoleLog>().AsSingle().NonLazy();
    container->BindInterfacesTo<Audio>().AsCached();
    container->Bind<RuleOne>().AsCached();
    EXPECT_THROW(container->Bind<ConsoleLog>().AsSingle(), InvalidOperationException);  // refused: not listed
    auto child = container->CreateSubContainer();
    child->Bind<RuleTwo>().AsTransient();
    container->Start();

    using Engine::Reflection::TypeIdOf;
    const auto bindings = container->Bindings();
    // Four entries: the journal from SetUp and the three bindings accepted above. The refused
    // ConsoleLog binding leaves no trace.
    ASSERT_EQ(bindings.size(), 4u);
    EXPECT_EQ(bindings[0].Contracts, std::vector{TypeIdOf<Journal>()});
    EXPECT_EQ(bindings[1].Contracts, std::vector{TypeIdOf<ILog>()});
    EXPECT_EQ(bindings[1].ObjectType, TypeIdOf<ConsoleLog>());
    EXPECT_EQ(bindings[1].BindScope, Engine::DI::Scope::Single);
    EXPECT_TRUE(bindings[1].NonLazy);
    EXPECT_TRUE(bindings[1].HasInstance);
    EXPECT_EQ(bindings[2].Contracts,
              (std::vector{TypeIdOf<IAudio>(), TypeIdOf<IInitializable>(), TypeIdOf<IDisposable>()}));
    EXPECT_FALSE(bindings[2].NonLazy);
    EXPECT_TRUE(bindings[2].HasInstance);  // made at start for its start-up call
    EXPECT_EQ(bindings[3].BindScope, Engine::DI::Scope::Cached);
    EXPECT_FALSE(bindings[3].HasInstance);
    // RuleOne is lazy and has no start-up call, so Start left it unmade; resolving it creates the
    // object, and a fresh listing shows the change.
    container->Resolve<RuleOne>();
    EXPECT_TRUE(container->Bindings()[3].HasInstance);
    // A child lists its own only.
    ASSERT_EQ(child->Bindings().size(), 1u);
    EXPECT_EQ(child->Bindings()[0].Contracts, std::vector{TypeIdOf<RuleTwo>()});
}

// The types are complete by now, so they can be registered. Each base comes before the class that
// names it.
void RegisterLater(Engine::Reflection::ModuleBuilder& module) {
    module.Class<ComponentBase>("ComponentBase", "Test");
    module.Class<HudComponent>("HudComponent", "Test").Base<ComponentBase>();
    module.Class<Consumer>("Consumer", "Test");
    module.Class<SpecialConsumer>("SpecialConsumer", "Test").Base<Consumer>();
    module.Class<Ticker>("Ticker", "Test").Interfaces<ITickable>();
}

}  // namespace
}  // namespace ContainerTest
