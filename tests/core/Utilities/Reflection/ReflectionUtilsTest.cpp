/*
 * Checks type discovery, field copying, attribute lookup, generic ancestry and container binding
 * against a small family of types registered by hand. The fixture gives each of its tests a fresh
 * registry holding the Kit module, and a test that wants types from a second module adds Game
 * itself. Names turns discovered types into strings so that order can be compared, while the
 * static Made counters reveal when a container constructs something. The last test uses no
 * fixture: it loads scenes in a headless engine to follow the current container from one scene to
 * the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "core/Scripts/Utilities/Reflection/ReflectionUtils.hpp"
#include "core/Scripts/Utilities/Reflection/TypeExtension.hpp"
#include "engine/DI/Context.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace ReflectionUtilsTest {
namespace {

namespace Utilities = Tarnwell::Scripts::Utilities;
using Engine::Reflection::ModuleBuilder;
using Engine::Reflection::TypeIdOf;
using Engine::Reflection::TypeRegistry;

struct IRecord {
    virtual ~IRecord() = default;
};
struct ITracker {
    virtual ~ITracker() = default;
};
struct RecordBase : IRecord {
    // The pure virtual keeps this class abstract. It is registered like the others, yet the
    // expected discovery lists name only the concrete classes below it.
    virtual void Init() = 0;
};
struct LevelRecord : RecordBase {
    // Counts constructions across the whole process, whoever makes the object, so SetUp zeroes it
    // before a test may rely on exact numbers.
    static inline int Made = 0;
    LevelRecord() { ++Made; }
    void Init() override {}
};
struct CoinRecord : RecordBase, ITracker {
    static inline int Made = 0;
    CoinRecord() { ++Made; }
    void Init() override {}
};
struct GameRecord : IRecord {};  // registered by a second module

struct ScreenAttribute {
    std::string Key;
};
template <class TView>
struct PresenterBase {
    virtual ~PresenterBase() = default;
};
// Same shape as PresenterBase but registered as an interface, which lets the generic test tell
// descent through a base class from implementing an interface.
template <class TView>
struct IPresenterOf {
    virtual ~IPresenterOf() = default;
};
struct ShopView {};
struct ShopPresenter : PresenterBase<ShopView> {};
struct LikePresenter : IPresenterOf<ShopView> {};

struct Source {
    int a = 1;
    std::string b = "from";
    // An int here and a string in Target, so the name matches but the value cannot be assigned.
    int c = 7;
    TAPPEL_FIELDS(Source, TAPPEL_FIELD(a), TAPPEL_FIELD(b), TAPPEL_FIELD(c))
};
struct Target {
    std::string b = "to";
    std::string c = "kept";  // same name, unrelated type
    int d = 4;
    TAPPEL_FIELDS(Target, TAPPEL_FIELD(b), TAPPEL_FIELD(c), TAPPEL_FIELD(d))
};

std::vector<std::string> Names(const Utilities::ReflectionUtils::TypeSequence& types) {
    std::vector<std::string> names;
    for (const auto* type : types) names.push_back(type->Name);
    return names;
}

class ReflectionUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelRecord::Made = CoinRecord::Made = 0;
        ModuleBuilder kit(registry, "Kit");
        kit.Interface<IRecord>("IRecord", "Kit");
        kit.Interface<ITracker>("ITracker", "Kit");
        kit.Class<RecordBase>("RecordBase", "Kit").Interfaces<IRecord>();
        // IRecord is not listed here: discovery has to reach it through RecordBase.
        kit.Class<LevelRecord>("LevelRecord", "Kit").Base<RecordBase>();
        kit.Class<CoinRecord>("CoinRecord", "Kit")
            .Base<RecordBase>()
            .Interfaces<ITracker>()
            .Attribute(ScreenAttribute{"Coins"});
        kit.GenericDefinition<PresenterBase>("PresenterBase`1", "Kit");
        kit.GenericDefinition<IPresenterOf>("IPresenterOf`1", "Kit");
        // The closed type carries the same registered name as the open definition, so the
        // GenericDefinition call is what ties the two together.
        kit.Class<PresenterBase<ShopView>>("PresenterBase`1", "Kit").GenericDefinition<PresenterBase>();
        kit.Interface<IPresenterOf<ShopView>>("IPresenterOf`1", "Kit").GenericDefinition<IPresenterOf>();
        kit.Class<ShopPresenter>("ShopPresenter", "Kit").Base<PresenterBase<ShopView>>();
        kit.Class<LikePresenter>("LikePresenter", "Kit").Interfaces<IPresenterOf<ShopView>>();
        kit.Class<Source>("Source", "Kit");
        kit.Class<Target>("Target", "Kit");
    }
    void RegisterGameModule() {
        ModuleBuilder(registry, "Game").Class<GameRecord>("GameRecord", "Game").Interfaces<IRecord>();
    }

    TypeRegistry registry;
};

TEST_F(ReflectionUtilsTest, DiscoveryIsLazyAndKeepsRegistryOrder) {
    const auto records = Utilities::ReflectionUtils::GetAllDerivedTypes<IRecord>(registry);
    // Asked for at the same moment as the list above and also walked after Game is registered, but
    // its expected result leaves GameRecord out. The two calls therefore differ as soon as a
    // second module adds derived types.
    const auto own = Utilities::ReflectionUtils::GetAllDriveType<IRecord>(registry);
    RegisterGameModule();  // read when enumerated, not when asked
    EXPECT_EQ(Names(records), (std::vector<std::string>{"LevelRecord", "CoinRecord", "GameRecord"}));
    EXPECT_EQ(Names(own), (std::vector<std::string>{"LevelRecord", "CoinRecord"}));
    // A concrete type counts as derived from itself, so asking for LevelRecord yields LevelRecord.
    EXPECT_EQ(Names(Utilities::ReflectionUtils::GetAllDerivedTypes<LevelRecord>(registry)),
              std::vector<std::string>{"LevelRecord"});
    EXPECT_EQ(Utilities::ReflectionUtils::GetTypesSafely(registry, "Game").size(), 1u);
}

TEST_F(ReflectionUtilsTest, CopyToSetsOnlyFieldsOfTheSameNameAndAFittingType) {
    Source from;
    Target to;
    // Of the three source fields only b arrives: a has no counterpart in Target and c differs in
    // type. Target's d has no source, so it keeps its 4.
    Utilities::ReflectionUtils::CopyTo(registry, from, to);
    EXPECT_EQ(to.b, "from");
    EXPECT_EQ(to.c, "kept");
    EXPECT_EQ(to.d, 4);
}

TEST_F(ReflectionUtilsTest, AttributesAndGenericDescent) {
    // The CoinRecord temporary dies at the end of this statement while the result is read
    // afterwards, so the attribute must be stored outside the object.
    const auto* attribute =
        Utilities::TypeExtension::GetCustomAttribute<ScreenAttribute>(registry, CoinRecord());
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->Key, "Coins");
    // LevelRecord shares its base with CoinRecord but was given no attribute, and a missing
    // attribute is reported as null.
    EXPECT_EQ(Utilities::TypeExtension::GetCustomAttribute<ScreenAttribute>(registry, LevelRecord()),
              nullptr);

    const auto generic = Engine::Reflection::GenericDefinitionId<PresenterBase>();
    EXPECT_TRUE(
        Utilities::TypeExtension::IsSubclassOfRawGeneric(registry, TypeIdOf<ShopPresenter>(), generic));
    // LikePresenter does implement a closed IPresenterOf, yet the answer is false: only the chain
    // of base classes counts, not interfaces.
    EXPECT_FALSE(Utilities::TypeExtension::IsSubclassOfRawGeneric(
        registry, TypeIdOf<LikePresenter>(), Engine::Reflection::GenericDefinitionId<IPresenterOf>()));
}

TEST_F(ReflectionUtilsTest, FamiliesAreBoundCachedAndEagerInDiscoveryOrder) {
    auto container = Engine::DI::DiContainer::Create(registry);
    Utilities::ContainerBindingUtils::BindInterfacesAndSelfToAllTypeDriveFrom<RecordBase>(*container);
    // Nothing has been resolved yet, so the counts of 1 below come from Start itself. They also
    // show that binding a class under several types still makes one object.
    container->Start();
    EXPECT_EQ(LevelRecord::Made, 1);
    EXPECT_EQ(CoinRecord::Made, 1);
    const auto records = container->ResolveAll<IRecord>();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(dynamic_cast<LevelRecord*>(records[0].get()), nullptr);
    // With two bases, the ITracker part may lie at another address than the CoinRecord. The cast
    // yields the address of that part, so equality means both bindings share one instance.
    EXPECT_EQ(container->Resolve<ITracker>().get(),
              static_cast<ITracker*>(container->Resolve<CoinRecord>().get()));
    container->End();
}

TEST_F(ReflectionUtilsTest, LazyFamiliesWaitForTheirFirstInjection) {
    auto container = Engine::DI::DiContainer::Create(registry);
    Utilities::ContainerBindingUtils::BindAllDerivedTypes<RecordBase>(*container);
    container->Start();
    EXPECT_EQ(LevelRecord::Made, 0);
    // This variant binds the concrete classes only, so asking for the interface finds nothing.
    EXPECT_FALSE(container->HasBinding<IRecord>());
    auto level = container->Resolve<LevelRecord>();
    // The first Resolve creates the object and the second returns the same one, which leaves Made
    // at 1.
    EXPECT_EQ(container->Resolve<LevelRecord>(), level);
    EXPECT_EQ(LevelRecord::Made, 1);
    container->End();

    auto eager = Engine::DI::DiContainer::Create(registry);
    Utilities::ContainerBindingUtils::BindAllTypeDriveFrom<RecordBase>(*eager);
    eager->Start();
    // The counters carry on from the first container: LevelRecord goes from 1 to 2, while
    // CoinRecord goes from 0 to 1 because the lazy container was never asked for one.
    EXPECT_EQ(LevelRecord::Made, 2);
    EXPECT_EQ(CoinRecord::Made, 1);
    eager->End();
}

}  // namespace
}  // namespace ReflectionUtilsTest

namespace ReflectionUtilsTest {
namespace {

TEST(ContainerBindingUtils, TheCurrentContainerFollowsTheSceneChange) {
    Engine::Reflection::TypeRegistry registry;  // outlives the engine's objects
    Engine::Testing::HeadlessEngine engine;
    Engine::RegisterTypes(registry);
    // Both scenes build their own SceneContext on loading, so each load brings a new container.
    for (const char* scene : {"Loading", "1.MainScene"})
        Engine::SceneManager::RegisterScene(scene, [](Engine::Scene) {
            Engine::GameObject::Create("SceneContext")->AddComponent<Engine::DI::SceneContext>();
        });
    Engine::DI::ProjectContext::Create({}, &registry);
    // A project context alone is not enough: without a scene context the result is null, not the
    // project's container.
    EXPECT_EQ(Utilities::ContainerBindingUtils::GetCurrentContainer(), nullptr);

    Engine::SceneManager::LoadSceneAsync("Loading");
    // The load is asynchronous and needs frames to finish, so the container is read only after
    // stepping.
    engine.Step(2);
    Engine::DI::DiContainer* loading = Utilities::ContainerBindingUtils::GetCurrentContainer();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading, Engine::DI::SceneContext::Current()->Container());

    Engine::SceneManager::LoadSceneAsync("1.MainScene");
    engine.Step(2);
    Engine::DI::DiContainer* main = Utilities::ContainerBindingUtils::GetCurrentContainer();
    ASSERT_NE(main, nullptr);
    // The earlier pointer is only compared here, never followed, because its scene has been
    // replaced.
    EXPECT_NE(main, loading);
    EXPECT_EQ(main->Parent(), Engine::DI::ProjectContext::ProjectContainer());
}

}  // namespace
}  // namespace ReflectionUtilsTest
