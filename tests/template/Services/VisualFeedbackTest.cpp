// The template's visual feedback on a real container (asset library, object
// pool, screen manager with a root canvas) and the shipped templates: flying
// reward items, praise and combo effects, the toast and the free-reward swap,
// all stepped on the headless frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/Scene/Object.hpp"
#include "template/Services/SkerrinAnimationHelper.hpp"
#include "template/Services/SkerrinVFXSpawnService.hpp"
#include "template/Services/ToastController.hpp"
#include "tests/template/Models/Controllers/ProgressWorld.hpp"

namespace VisualFeedbackTest {
namespace {

using namespace ProgressTests;
using Services::SkerrinAnimationHelper;
using Services::SkerrinVFXSpawnService;
using Services::ToastController;

// Waiting is written in stepped frames: Second / 4 is 15 frames, a quarter of a second of engine
// time.
constexpr int Second = 60;  // frames

class VisualFeedback : public ProgressWorld {
protected:
    // The container has to run before the counter is shown. That active counter is where flights
    // land when no target is given.
    void SetUp() override {
        StartContainer();
        counter = ShowCoinCounter();
    }
    Tarnwell::Scripts::Utilities::ObjectPoolManager& Pools() {
        return *container->Resolve<Tarnwell::Scripts::Utilities::ObjectPoolManager>();
    }
    // Returns the loaded template itself, not an instance, because the pool counts and lists its
    // objects by template. One frame is allowed for the load; if it is not done by then, the
    // result is null.
    Engine::GameObject* Template(const std::string& key) {
        auto handle = gameAssets.LoadAssetAsync<Engine::GameObject>(key);
        world.Engine().Step();
        return handle.IsDone() ? static_cast<Engine::GameObject*>(handle.Result()) : nullptr;
    }
    SkerrinFlyingAnimationController& Flying() { return *container->Resolve<SkerrinFlyingAnimationController>(); }

    Scenes::SkerrinCurrencyView* counter = nullptr;
};

TEST_F(VisualFeedback, TheDefaultFlightSendsSixToNineItemsThatReturnToTheirPoolWhereTheyLanded) {
    std::map<int, int> counts;
    Engine::GameObject* coin = Template(SkerrinFlyingAnimationController::DefaultItemKey);
    ASSERT_NE(coin, nullptr);
    Engine::RectTransform* button = Button();
    for (int run = 0; run < 40; ++run) {
        auto flight = Flying().PlayAnimation<Scenes::SkerrinCurrencyView>(button);
        // Two frames are enough for the items to be spawned and too few for them to land, so the
        // count taken next is the full size of the flight.
        world.Engine().Step(2);
        ++counts[Pools().CountSpawned(coin)];
        ASSERT_TRUE(world.PumpUntilCompleted(flight));
        EXPECT_TRUE(flight.IsSucceeded());
        // The flight may complete before its last items are back in the pool. The extra second
        // lets them return before the count must be zero, which also keeps one run's items out of
        // the next run's count.
        world.Engine().Step(Second);
        ASSERT_EQ(Pools().CountSpawned(coin), 0);
    }
    for (const auto& [count, times] : counts) {
        EXPECT_GE(count, 6);
        EXPECT_LE(count, 9);
    }
    // Shows that the size varies. If the four sizes are equally likely, the chance that 40 runs
    // show two or fewer of them is below 6 / 2^40, so this does not fail by bad luck.
    EXPECT_GE(counts.size(), 3u);
    const Engine::Vector3 landing = counter->TargetFlyingAnimation()->Position();
    // Pooled items keep the position they had when they were returned, so where they landed can
    // still be read after the flight.
    for (Engine::GameObject* item : Pools().GetPooled(coin)) {
        EXPECT_NEAR(item->GetTransform()->Position().X, landing.X, 0.01f);
        EXPECT_NEAR(item->GetTransform()->Position().Y, landing.Y, 0.01f);
    }
}

TEST_F(VisualFeedback, ItemsFlyToAGivenTargetEvenWithACounterOnScreen) {
    Engine::GameObject* coin = Template(SkerrinFlyingAnimationController::DefaultItemKey);
    auto* target = Engine::UI::DefaultControls::CreateUIObject("Chest", rootCanvas->GetTransform());
    target->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-300.0f, -500.0f});
    // The upper bound is exclusive: 3 and 4 always give three items, just as 6 and 10 give six to
    // nine. That is why the pool size below can be checked exactly.
    auto flight = Flying().PlayAnimation<Scenes::SkerrinCurrencyView>(Button(), 3, 4, 0.5f, target->GetTransform());
    ASSERT_TRUE(world.PumpUntilCompleted(flight));
    world.Engine().Step(Second);
    const auto pooled = Pools().GetPooled(coin);
    ASSERT_EQ(pooled.size(), 3u);
    for (Engine::GameObject* item : pooled) {
        EXPECT_NEAR(item->GetTransform()->Position().X, target->GetTransform()->Position().X, 0.01f);
        EXPECT_NEAR(item->GetTransform()->Position().Y, target->GetTransform()->Position().Y, 0.01f);
    }
}

TEST_F(VisualFeedback, AFlightWithoutAnActiveCounterFailsAndSpawnsNothing) {
    Engine::GameObject* coin = Template(SkerrinFlyingAnimationController::DefaultItemKey);
    counter->GetGameObject()->SetActive(false);
    auto flight = Flying().PlayAnimation<Scenes::SkerrinCurrencyView>(Button());
    // No frame is stepped first: without an active counter the call fails at once. The unknown
    // item key further down fails only after its load was tried, so that flight has to be pumped.
    ASSERT_TRUE(flight.IsFaulted());
    EXPECT_THROW(flight.Result(), Engine::InvalidOperationException);
    // Switched back on so that the second flight has a target and can only fail because of its
    // item key.
    counter->GetGameObject()->SetActive(true);
    auto missing = Flying().PlayAnimation<Scenes::SkerrinCurrencyView>(Button(), 6, 10, 1.0f, nullptr, "NoSuchItem");
    ASSERT_TRUE(world.PumpUntilCompleted(missing));
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_EQ(Pools().CountSpawned(coin), 0);
}

TEST_F(VisualFeedback, EffectsAreDrawnEvenlyFromTheirListFloatUpAndAreRecycledAfterTwoSeconds) {
    SkerrinVFXSpawnService vfx(gameAssets);
    EXPECT_EQ(vfx.ListEncourageVFX, (std::vector<std::string>{"amazing", "perfect", "toohot", "youregood"}));
    EXPECT_EQ(vfx.ListComboVFX, (std::vector<std::string>{"x2", "x3", "x4"}));
    std::map<std::string, Engine::GameObject*> templates;
    for (const auto& key : vfx.ListEncourageVFX) templates[key] = Template(key);

    auto* board = Engine::GameObject::Create("Board");
    board->GetTransform()->SetPosition({2.0f, 3.0f, 0.0f});
    // With four keys, 200 spawns give 50 of each on average with a standard deviation of about 6.
    // The lower limit of 25 is some four deviations away, so an even draw practically never falls
    // below it.
    constexpr int Spawns = 200;
    for (int i = 0; i < Spawns; ++i) vfx.SpawnEncourageVFX(board->GetTransform());
    world.Engine().Step();
    int total = 0;
    for (const auto& [key, source] : templates) {
        const int spawned = Pools().CountSpawned(source);
        EXPECT_GE(spawned, 25) << key;  // 50 expected of each
        total += spawned;
        for (Engine::GameObject* effect : Pools().GetSpawned(source)) {
            const Engine::Vector3 at = effect->GetTransform()->Position();
            // The board stands at (2, 3). Effects appear up to 1 to either side, giving 1 to 3,
            // and 0 to 2 above it, giving 3 to 5. The extra 0.1 allows for the floating already
            // done in the stepped frame.
            EXPECT_GE(at.X, 1.0f);
            EXPECT_LE(at.X, 3.0f);
            EXPECT_GE(at.Y, 3.0f);
            EXPECT_LE(at.Y, 5.1f);
            EXPECT_FLOAT_EQ(at.Z, -1.0f);
            float angle = effect->GetTransform()->EulerAngles().Z;
            // Euler angles are reported from 0 to 360, so a tilt of -10 arrives as 350 and has to
            // be brought back before the range check.
            if (angle > 180.0f) angle -= 360.0f;
            // Whole degrees from -50 to 49, since the upper bound of the draw is exclusive. Half a
            // degree of slack absorbs rounding in the conversion from the rotation.
            EXPECT_GE(angle, -50.5f);
            EXPECT_LE(angle, 49.5f);
            EXPECT_NEAR(angle, std::round(angle), 0.01f);
        }
    }
    EXPECT_EQ(total, Spawns);

    // One second later each has floated one unit up.
    Engine::GameObject* one = Pools().GetSpawned(templates["amazing"]).front();
    const float startY = one->GetTransform()->Position().Y;
    world.Engine().Step(Second + 2);
    // 62 frames have passed, slightly more than a second, and the tolerance covers the surplus.
    EXPECT_NEAR(one->GetTransform()->Position().Y, startY + 1.0f, 0.1f);
    // By now 1 + 62 + 60 = 123 frames have gone by since the spawns, just past the two seconds
    // after which effects return to the pool.
    world.Engine().Step(Second);
    for (const auto& [key, source] : templates) EXPECT_EQ(Pools().CountSpawned(source), 0) << key;
    EXPECT_TRUE(Errors().empty());
}

TEST_F(VisualFeedback, AnEffectWithoutAKeyOrWithoutAnAssetSpawnsNothing) {
    SkerrinVFXSpawnService vfx(gameAssets);
    auto* board = Engine::GameObject::Create("Board");
    auto none = vfx.SpawnVFXAsync(board->GetTransform(), {});
    // An empty key list fails at once, whereas an unknown key fails only when its load does and so
    // needs pumping.
    EXPECT_TRUE(none.IsFaulted());
    auto unknown = vfx.SpawnVFXAsync(board->GetTransform(), {"fireworks"});
    ASSERT_TRUE(world.PumpUntilCompleted(unknown));
    EXPECT_TRUE(unknown.IsFaulted());
    // The two flags turn off the random tilt and the floating: the checks below find an angle of 0
    // and the same height a second later.
    auto still = vfx.SpawnVFXAsync(board->GetTransform(), {"x3"}, false, false);
    world.Engine().Step(2);
    Engine::GameObject* x3 = Template("x3");
    ASSERT_EQ(Pools().CountSpawned(x3), 1);
    Engine::GameObject* effect = Pools().GetSpawned(x3).front();
    const float y = effect->GetTransform()->Position().Y;
    EXPECT_FLOAT_EQ(effect->GetTransform()->EulerAngles().Z, 0.0f);
    world.Engine().Step(Second);
    EXPECT_FLOAT_EQ(effect->GetTransform()->Position().Y, y);
    // The task lasts for the whole life of the effect, so once it completes the object must
    // already be back in the pool.
    ASSERT_TRUE(world.PumpUntilCompleted(still));
    EXPECT_EQ(Pools().CountSpawned(x3), 0);
}

TEST_F(VisualFeedback, AToastRisesAndHidesAfterASecondAndANewOneReplacesItAtOnce) {
    // Works on an instance, because SetContent changes text, parent and active state and would
    // otherwise alter the shared template.
    Engine::GameObject* view = Engine::Object::Instantiate(Template(::Skerrin::ToastViewKey));
    auto* toast = view->GetComponent<ToastController>();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->toastObj && toast->txtToast && toast->bottomObj && toast->topObj && toast->centerObj);
    EXPECT_FALSE(toast->toastObj->ActiveSelf());
    EXPECT_EQ(toast->GetParentObj(ToastController::ToastPosition::Center), toast->centerObj.Get());
    // A value outside the enumeration falls back to the bottom anchor instead of returning null.
    EXPECT_EQ(toast->GetParentObj(static_cast<ToastController::ToastPosition>(7)), toast->bottomObj.Get());

    toast->SetContent("Saved!", 10.0f, 20.0f);
    Engine::Transform* shown = toast->toastObj->GetTransform();
    EXPECT_TRUE(toast->toastObj->ActiveSelf());
    EXPECT_EQ(shown->Parent(), toast->bottomObj->GetTransform());
    EXPECT_EQ(toast->txtToast->GetText(), "Saved!");
    // Only X is checked, because the rise animation drives Y until it ends at RiseTo.
    EXPECT_FLOAT_EQ(shown->LocalPosition().X, 10.0f);

    world.Engine().Step(Second / 2);
    toast->SetContent("No internet", 0.0f, 0.0f, ToastController::ToastPosition::Top);
    EXPECT_EQ(toast->txtToast->GetText(), "No internet");
    EXPECT_EQ(shown->Parent(), toast->topObj->GetTransform());
    EXPECT_TRUE(toast->toastObj->ActiveSelf());
    world.Engine().Step(Second / 2 + 1);  // the first message's second is over
    EXPECT_FALSE(toast->toastObj->ActiveSelf());
    world.Engine().Step(Second);
    EXPECT_FLOAT_EQ(shown->LocalPosition().Y, ToastController::RiseTo);
    EXPECT_FALSE(toast->toastObj->ActiveSelf());
}

TEST_F(VisualFeedback, TheFreeRewardSwapScalesTheButtonsAndANewCallEndsTheOldOne) {
    SkerrinAnimationHelper helper;
    auto* ad = Engine::GameObject::Create("WatchAd");
    auto* noThanks = Engine::GameObject::Create("NoThanks");
    auto* free = Engine::GameObject::Create("Free");
    auto scale = [](Engine::GameObject* o) { return o->GetTransform()->LocalScale().X; };

    // The last argument forces the state: the ad button is at full scale and the free one at zero
    // without a single frame stepped. The no-thanks button still waits for its delay.
    helper.SetActiveFreeObject(ad, noThanks, free, false, true);
    EXPECT_FLOAT_EQ(scale(ad), 1.0f);
    EXPECT_FLOAT_EQ(scale(free), 0.0f);
    EXPECT_FLOAT_EQ(scale(noThanks), 0.0f);
    // After 118 frames the no-thanks button is still hidden and after 178 it is fully shown, which
    // places its appearance at about two seconds.
    world.Engine().Step(2 * Second - 2);
    EXPECT_FLOAT_EQ(scale(noThanks), 0.0f);
    world.Engine().Step(Second);
    EXPECT_FLOAT_EQ(scale(noThanks), 1.0f);

    helper.SetActiveFreeObject(ad, noThanks, free, true);
    // Without force the swap runs in two halves of about half a second: the ad button shrinks
    // first, and only then does the free one grow.
    world.Engine().Step(Second / 2 + 1);
    EXPECT_FLOAT_EQ(scale(ad), 0.0f);
    EXPECT_FLOAT_EQ(scale(noThanks), 0.0f);
    world.Engine().Step(Second / 2 + 1);
    EXPECT_FLOAT_EQ(scale(free), 1.0f);

    // Back to the ad, interrupted half-way by a forced offer: only the offer stands.
    helper.SetActiveFreeObject(ad, noThanks, free, false);
    world.Engine().Step(Second / 4);
    helper.SetActiveFreeObject(ad, noThanks, free, true, true);
    // Long enough for the interrupted swap to have brought back the no-thanks button after its
    // two-second delay. Its scale staying at zero shows that the old sequence was ended and not
    // just overlaid.
    world.Engine().Step(4 * Second);
    EXPECT_FLOAT_EQ(scale(ad), 0.0f);
    EXPECT_FLOAT_EQ(scale(free), 1.0f);
    EXPECT_FLOAT_EQ(scale(noThanks), 0.0f);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace VisualFeedbackTest
