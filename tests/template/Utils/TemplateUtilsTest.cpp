// The template's utilities: weighted and timed random picks, random points,
// signed inspector angles, the projectile velocity, the device tier, item
// icons, the state machine and the collider that follows its rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreAssets.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/Assets/SpriteAssets.hpp"
#include "engine/Core/Random.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Rx/Timer.hpp"
#include "engine/Sdk/DeviceFacts.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "template/Extension/SkerrinExtension.hpp"
#include "template/Utils/GameAssetUtil.hpp"
#include "template/Utils/MotionProjectilesUtil.hpp"
#include "template/Utils/PerformanceUtil.hpp"
#include "template/Utils/SkerrinAutoSizeColliderToRect.hpp"
#include "template/Utils/StateMachine.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace TemplateUtilsTest {
namespace {

namespace Ext = Velmora::Skerrin::Skerrin::Extension::SkerrinExtension;
using namespace Velmora::Skerrin::Skerrin::Utils;

// The seed is set again for each test, so its draws don't depend on which tests ran before. Device
// facts changed by a test are reset in TearDown, as they live outside the fixture.
class TemplateUtils : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::ResetForTests(7); }
    void TearDown() override { Engine::Sdk::Device::ResetForTests(); }
    TemplateTests::TemplateWorld world;
};

TEST_F(TemplateUtils, IsNullOrEmpty) {
    const std::string empty;
    const std::string text = "a";
    EXPECT_TRUE(Ext::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(Ext::IsNullOrEmpty(&empty));
    // An optional without a value counts as null, just as a null pointer does.
    EXPECT_TRUE(Ext::IsNullOrEmpty(std::optional<std::string>{}));
    EXPECT_TRUE(Ext::IsNullOrEmpty(""));
    EXPECT_FALSE(Ext::IsNullOrEmpty(&text));
    EXPECT_FALSE(Ext::IsNullOrEmpty(text));
}

TEST_F(TemplateUtils, WeightedPickFollowsTheWeights) {
    const std::vector<std::string> elements{"a", "b", "c"};
    int first = 0, second = 0;
    constexpr int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const std::string& pick = Ext::RandomGachaWithWeight(elements, {1.0f, 0.0f, 3.0f});
        first += pick == "a";
        second += pick == "b";
    }
    // The weights 1, 0 and 3 add up to 4, so "a" should come up in 1 / 4 of the draws. For 4000
    // draws the standard deviation is about 0.007, which puts the 0.03 tolerance more than four
    // deviations away.
    EXPECT_NEAR(first / double(draws), 0.25, 0.03);
    // A weight of zero means the element is never picked, even though it lies between two that
    // are.
    EXPECT_EQ(second, 0);

    // When all weights are zero there is nothing to draw by, and the last argument, an index,
    // decides: 2 gives "c" each time.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Ext::RandomGachaWithWeight(elements, {0.0f, 0.0f, 0.0f}, 2), "c");
}

TEST_F(TemplateUtils, WeightedPickRefusesBadInput) {
    const std::vector<int> elements{1, 2};
    const std::vector<int> none;
    // The message text matters here as well as the type, and EXPECT_THROW checks only the type. If
    // nothing is thrown, FAIL ends the test.
    try {
        (void)Ext::RandomGachaWithWeight(elements, {1.0f});
        FAIL() << "mismatched lists";
    } catch (const Engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid input");
    }
    // Two empty lists do match in length, but there is no element to return, so they are refused
    // too.
    EXPECT_THROW((void)Ext::RandomGachaWithWeight(none, {}), Engine::ArgumentException);
    // Index 2 lies just past the end of a two-element list, whose valid indexes are 0 and 1.
    EXPECT_THROW((void)Ext::RandomGachaWithWeight(elements, {0.0f, 0.0f}, 2), Engine::ArgumentOutOfRangeException);
    // A negative index is refused even with usable weights, when it would not be needed for the
    // pick.
    EXPECT_THROW((void)Ext::RandomGachaWithWeight(elements, {1.0f, 1.0f}, -1), Engine::ArgumentOutOfRangeException);
}

// Times are in seconds. ExpectedCycles includes the tick that comes at once, so it is never below
// 1.
struct GachaCase {
    float Cooldown;
    float Cycle;
    int ExpectedCycles;
};

TEST_F(TemplateUtils, TimedPickCallsEveryCycleThenCompletesOnce) {
    // A cooldown of 1 with a cycle of 0.5 ticks at 0, 0.5 and 1, three times; a cooldown of 0
    // leaves only the immediate tick. For the 0.1 rows exact arithmetic would give 4 and 31, but
    // 0.1 has no exact float value, and the expected 5 and 32 pin one further tick. A change to
    // how the time is summed up can shift these two.
    for (const GachaCase& c : {GachaCase{1.0f, 0.5f, 3}, GachaCase{0.3f, 0.1f, 5}, GachaCase{3.0f, 0.1f, 32},
                               GachaCase{0.0f, 0.5f, 1}}) {
        SCOPED_TRACE(c.Cooldown);
        int cycles = 0, completions = 0;
        std::string final;
        Engine::Rx::DisposablePtr callerHandle;
        Ext::GachaItemWithTimer<std::string>(
            {"x", "y", "z"}, callerHandle,
            [&](const std::string& item) {
                ++completions;
                final = item;
            },
            [&](const std::string&) { ++cycles; }, c.Cooldown, c.Cycle, 1);
        // The handle passed in is still null after the call, so a caller can't use it to stop the
        // timer.
        EXPECT_EQ(callerHandle, nullptr);
        // At 60 steps a second this is five seconds, enough for the longest row, with its cooldown
        // of 3, to finish.
        world.Engine().Step(60 * 5);
        EXPECT_EQ(cycles, c.ExpectedCycles);
        EXPECT_EQ(completions, 1);
        // The last argument, 1, is the index of the final item, so the result is fixed to "y"
        // whatever the cycles showed.
        EXPECT_EQ(final, "y");
        // The timer must end itself after completing. One left over would go on calling lambdas
        // that refer to this pass's local variables.
        EXPECT_EQ(Engine::Rx::RunningTimerCount(), 0u);
    }
}

TEST_F(TemplateUtils, TimedPickWithDefaultsCompletesAtOneSecond) {
    int cycles = 0;
    bool completed = false;
    Ext::GachaItemWithTimer<int>({4, 5}, nullptr, [&](const int& item) {
        completed = true;
        // Without a final index the item is drawn at random, so either element is right.
        EXPECT_TRUE(item == 4 || item == 5);
    }, [&](const int&) { ++cycles; });
    EXPECT_EQ(cycles, 1);  // the first tick comes at once
    // 59 steps stop one frame short of the full second: the half-second tick has come, the
    // completing one has not.
    world.Engine().Step(59);
    EXPECT_EQ(cycles, 2);
    EXPECT_FALSE(completed);
    // The third tick and the completion both fall within these two steps, around the one-second
    // mark.
    world.Engine().Step(2);
    EXPECT_EQ(cycles, 3);
    EXPECT_TRUE(completed);
}

TEST_F(TemplateUtils, TimedPickRefusesInputItCannotFinish) {
    auto noop = [](const int&) {};
    // An empty list has no item to show or to finish with.
    EXPECT_THROW(Ext::GachaItemWithTimer<int>({}, nullptr, noop, noop), Engine::ArgumentException);
    EXPECT_THROW(Ext::GachaItemWithTimer<int>({1, 2}, nullptr, noop, noop, 1.0f, 0.5f, 2),
                 Engine::ArgumentOutOfRangeException);
    // A cycle of zero would never bring the time forward to the end of the cooldown.
    EXPECT_THROW(Ext::GachaItemWithTimer<int>({1, 2}, nullptr, noop, noop, 1.0f, 0.0f),
                 Engine::ArgumentOutOfRangeException);
    // All three calls are refused before a timer is started, so a throw leaves nothing running.
    EXPECT_EQ(Engine::Rx::RunningTimerCount(), 0u);
}

TEST_F(TemplateUtils, RandomPointsStayInTheirBounds) {
    const Engine::Bounds bounds({1.0f, -2.0f, 3.0f}, {4.0f, 2.0f, 6.0f});
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(bounds.Contains(Ext::RandomPointInBounds(bounds)));
        const Engine::Vector2 p = Ext::Random2DPointInBounds(bounds);
        // The bounds are given as centre and full size: X is 1 plus or minus 2, so -1 to 3, and Y
        // is -2 plus or minus 1, so -3 to -1.
        EXPECT_TRUE(p.X >= -1.0f && p.X <= 3.0f && p.Y >= -3.0f && p.Y <= -1.0f);
    }

    auto* canvas = Engine::UI::DefaultControls::CreateCanvas("Canvas");
    auto* object = Engine::UI::DefaultControls::CreateUIObject("Area", canvas->GetTransform());
    auto* rect = object->GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta({200.0f, 100.0f});
    const Engine::Rect local = rect->GetRect();
    for (int i = 0; i < 200; ++i) {
        const Engine::Vector2 p = Ext::GetRandomPointInRect(rect, nullptr);
        // Points are compared with the rectangle's own local range, 200 by 100; the slack of 0.001
        // allows for float rounding.
        EXPECT_GE(p.X, local.X - 1e-3f);
        EXPECT_LE(p.X, local.X + local.Width + 1e-3f);
        EXPECT_GE(p.Y, local.Y - 1e-3f);
        EXPECT_LE(p.Y, local.Y + local.Height + 1e-3f);
    }
}

TEST_F(TemplateUtils, UIPositionWithoutCamerasIsAnErrorNotACrash) {
    // The canvas size is kept between calls, so a value from an earlier test has to be cleared for
    // the last check to mean anything.
    Ext::ResetCanvasSizeForTests();
    const Engine::Vector3 p = Ext::GetUIPositionFromWorldPosition(nullptr, nullptr, {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(p, Engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(world.Console().Messages(Engine::ConsoleLevel::Error).empty());
    // The failed call must not store a size either, or later calls would work with it.
    EXPECT_EQ(Ext::CanvasSize(), Engine::Vector2(0.0f, 0.0f));
}

TEST_F(TemplateUtils, InspectorAnglesAreSigned) {
    auto* object = Engine::GameObject::Create("Tilted");
    object->GetTransform()->SetEulerAngles({-30.0f, 0.0f, 0.0f});
    const Engine::Vector3 angles = Ext::GetRealRotationFromInSpector(*object->GetTransform());
    EXPECT_NEAR(angles.X, -30.0f, 1e-3f);

    struct Case {
        Engine::Vector3 Euler;
        float Up;
        Engine::Vector3 Expected;
    };
    // With Up at 1, angles above 180 lose 360: 190 becomes -170 and 300 becomes -60, while 180
    // itself stays. With Up at -1, X is mirrored as 180 - X: 30 becomes 150 and 300 becomes -120,
    // but 120, already past 90, is kept.
    for (const Case& c : {Case{{10, 190, 350}, 1, {10, -170, -10}}, Case{{300, 180, 0}, 1, {-60, 180, 0}},
                          Case{{30, 0, 0}, -1, {150, 0, 0}}, Case{{300, 0, 0}, -1, {-120, 0, 0}},
                          Case{{120, 0, 0}, -1, {120, 0, 0}}}) {
        const Engine::Vector3 got = Ext::RealRotationFromAngles(c.Euler, c.Up);
        EXPECT_NEAR(got.X, c.Expected.X, 1e-4f);
        EXPECT_NEAR(got.Y, c.Expected.Y, 1e-4f);
        EXPECT_NEAR(got.Z, c.Expected.Z, 1e-4f);
    }
}

TEST_F(TemplateUtils, ProjectileVelocityReachesTheApexAndTheTarget) {
    const Engine::Vector2 gravity{0.0f, -9.8f};
    // The arguments are the apex, the start, the target and gravity.
    const Engine::Vector2 right =
        MotionProjectilesUtil::CalculateProjectileVelocityVector2D({0, 10}, {0, 0}, {10, 0}, gravity);
    EXPECT_NEAR(right.Y, 14.0f, 1e-4f);  // sqrt(2 g h)
    // Target and start are level, so rise and fall take equal time: 2 * 14 / 9.8 is about 2.86
    // seconds, and 10 units in that time need a speed of 3.5.
    EXPECT_NEAR(right.X, 10.0f / (28.0f / 9.8f), 1e-4f);
    const Engine::Vector2 left =
        MotionProjectilesUtil::CalculateProjectileVelocityVector2D({0, 10}, {0, 0}, {-10, 0}, gravity);
    EXPECT_NEAR(left.X, -right.X, 1e-4f);
    const Engine::Vector2 below =
        MotionProjectilesUtil::CalculateProjectileVelocityVector2D({0, -1}, {0, 0}, {10, 0}, gravity);
    // An apex below the start asks for the square root of a negative number. The result is NaN and
    // not an exception, so callers have to test for it.
    EXPECT_TRUE(std::isnan(below.X) && std::isnan(below.Y));
    const Engine::Vector2 noGravity =
        MotionProjectilesUtil::CalculateProjectileVelocityVector2D({0, 10}, {0, 0}, {10, 0}, {0, 0});
    // Without gravity the flight time is zero divided by zero, which makes the horizontal speed
    // NaN.
    EXPECT_TRUE(std::isnan(noGravity.X));
}

TEST_F(TemplateUtils, DeviceTier) {
    struct Case {
        int Processors;
        int MemoryMB;
        Quality Expected;
    };
    // High needs both values: 3 processors with 8192 MB stay at Medium, and so do 4 with 4095 MB.
    // Two processors still reach Medium with 3072 MB but drop to Low with 2048 MB.
    for (const Case& c : {Case{4, 3072, Quality::Medium}, Case{2, 3072, Quality::Medium}, Case{8, 4096, Quality::High},
                          Case{2, 2048, Quality::Low}, Case{3, 8192, Quality::Medium}, Case{4, 4095, Quality::Medium}}) {
        Engine::Sdk::DeviceFacts facts;
        facts.ProcessorCount = c.Processors;
        facts.SystemMemoryMB = c.MemoryMB;
        Engine::Sdk::Device::SetFacts(facts);
        EXPECT_EQ(PerformanceUtil::CheckDevicePerformance(), c.Expected) << c.Processors << " " << c.MemoryMB;
    }

    // The limits belong to the upper tier: 512 is already Medium and 2048 already High.
    for (const auto& [vram, expected] : std::vector<std::pair<int, Quality>>{
             {511, Quality::Low}, {512, Quality::Medium}, {2047, Quality::Medium}, {2048, Quality::High}}) {
        Engine::Sdk::DeviceFacts facts;
        facts.GraphicsMemoryMB = vram;
        Engine::Sdk::Device::SetFacts(facts);
        // Each pass logs one line, and the comparison below covers the whole console, so earlier
        // lines must go first.
        world.Console().Clear();
        EXPECT_EQ(PerformanceUtil::CheckDevicePerformanceByVram(), expected);
        EXPECT_EQ(world.Console().Messages(),
                  std::vector<std::string>{"Device VRAM: " + std::to_string(vram) + " MB"});
    }
}

TEST_F(TemplateUtils, ItemIconsComeFromTheKeyedAssets) {
    EXPECT_EQ(GameAssetUtil::GetItemIconName("Hat"), "HatIcon");
    Tarnwell::Scripts::RegisterCoreAssets();
    // The key has to equal what GetItemIconName builds, the item's id followed by "Icon".
    Engine::Assets::SpriteAssets::AddShape("HatIcon", {Engine::Render::ShapeKind::Circle}, 8, 8);
    Tarnwell::Scripts::AssetLibrary::GameAssets assets;
    GameAssetUtil util(assets);

    auto hat = util.GetItemIconSprite("Hat");
    ASSERT_TRUE(world.PumpUntilCompleted(hat));
    ASSERT_FALSE(hat.IsFaulted());
    ASSERT_NE(hat.Result(), nullptr);
    // The width of 8 shows that this is the shape added above.
    EXPECT_EQ(hat.Result()->Width(), 8.0f);

    auto missing = util.GetItemIconSprite("Nothing");
    ASSERT_TRUE(world.PumpUntilCompleted(missing));
    // A key without an asset ends in a faulted task and not in a null sprite, so callers must
    // check for the fault.
    EXPECT_TRUE(missing.IsFaulted());
}

// States of a test machine, recording what happens to them.
struct Journal {
    std::vector<std::string> Lines;
};
// The state keeps a reference to the journal, so the journal must outlive every machine that holds
// the state. The tests declare it first for that reason.
class IdleState : public IState {
public:
    explicit IdleState(Journal& journal) : journal(journal) {}
    void Enter() override { journal.Lines.push_back("enter idle"); }
    void Exit() override { journal.Lines.push_back("exit idle"); }
    Journal& journal;
};
class PlayState : public IState {
public:
    explicit PlayState(Journal& journal) : journal(journal) {}
    void Enter() override { journal.Lines.push_back("enter play"); }
    void Exit() override { journal.Lines.push_back("exit play"); }
    Journal& journal;
};
// This class is never handed to a machine; it serves as the target of a transition that must be
// refused.
class PauseState : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};
class GameMachine : public StateMachine {
public:
    GameMachine(std::vector<std::shared_ptr<IState>> states, Engine::DI::SignalBus& bus,
                Tarnwell::Scripts::Utilities::ILogService& log)
        : StateMachine(std::move(states), bus, log) {}
};

TEST_F(TemplateUtils, StateMachineExitsAndEnters) {
    Journal journal;
    Engine::DI::SignalBus bus;
    Tarnwell::Scripts::Utilities::LogService log;
    GameMachine machine({std::make_shared<IdleState>(journal), std::make_shared<PlayState>(journal)}, bus, log);
    EXPECT_EQ(machine.CurrentState(), nullptr);

    // The first transition has no state to leave, so it writes an "enter" line only.
    machine.TransitionTo<IdleState>();
    machine.TransitionTo<PlayState>();
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"enter idle", "exit idle", "enter play"}));
    EXPECT_NE(dynamic_cast<PlayState*>(machine.CurrentState().get()), nullptr);
    const auto lines = world.Console().Messages(Engine::ConsoleLevel::Log);
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 can match only at the start of the text, so this is a prefix check.
    EXPECT_EQ(lines[1].rfind("Exit ", 0), 0u);
    EXPECT_NE(lines[1].find("IdleState"), std::string::npos);
    // The ending " State!!!" is nine characters long, counting the space.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 9), " State!!!");
    EXPECT_NE(lines[2].find("PlayState"), std::string::npos);

    // A class without a state: refused before the current one is exited.
    journal.Lines.clear();
    machine.TransitionTo<PauseState>();
    EXPECT_TRUE(journal.Lines.empty());
    EXPECT_NE(dynamic_cast<PlayState*>(machine.CurrentState().get()), nullptr);
    EXPECT_EQ(world.Console().Messages(Engine::ConsoleLevel::Error).size(), 1u);
    // The machine still works after the refusal, and it leaves PlayState, the state it had kept.
    machine.TransitionTo<IdleState>();
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"exit play", "enter idle"}));
}

TEST_F(TemplateUtils, StateMachineRefusesTwoStatesOfOneClass) {
    Journal journal;
    Engine::DI::SignalBus bus;
    Tarnwell::Scripts::Utilities::LogService log;
    // States are looked up by class, so a second IdleState would make TransitionTo ambiguous. The
    // constructor throws, and no machine comes into being.
    EXPECT_THROW(GameMachine({std::make_shared<IdleState>(journal), std::make_shared<IdleState>(journal)}, bus, log),
                 Engine::DuplicateKeyException);
    EXPECT_THROW(GameMachine({nullptr}, bus, log), Engine::ArgumentNullException);
}

TEST_F(TemplateUtils, ColliderFollowsItsRectangle) {
    auto* canvas = Engine::UI::DefaultControls::CreateCanvas("Canvas");
    auto* object = Engine::UI::DefaultControls::CreateUIObject("Button", canvas->GetTransform());
    auto* rect = object->GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta({120.0f, 40.0f});
    auto* sizer = object->AddComponent<SkerrinAutoSizeColliderToRect>();
    // The test adds no collider itself; it is there as soon as the sizer has been added.
    auto* collider = object->GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    world.Engine().Step(1);
    EXPECT_EQ(collider->Size(), Engine::Vector2(120.0f, 40.0f));

    rect->SetSizeDelta({60.0f, 60.0f});
    world.Engine().Step(1);
    EXPECT_EQ(collider->Size(), Engine::Vector2(120.0f, 40.0f));  // sized once only
    // With this flag the size is taken again on update, so the change to 60 by 60 made earlier
    // arrives at the next step.
    sizer->autoSizeOnUpdate = true;
    world.Engine().Step(1);
    EXPECT_EQ(collider->Size(), Engine::Vector2(60.0f, 60.0f));
}

}  // namespace
}  // namespace TemplateUtilsTest
