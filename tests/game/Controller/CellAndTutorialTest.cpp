// The cell component on its template, and the looping tutorial hand on the
// hint marker's template.
#include <gtest/gtest.h>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "game/Assets/GameAssets.hpp"
#include "game/Controller/TargetObject.hpp"
#include "game/Controller/Tutorial.hpp"
#include "game/Define/StringDefine.hpp"

namespace CellAndTutorialTest {
namespace {

using namespace Engine;
using Velmora::Tappel::EBoxType;
using Velmora::Tappel::StringDefine;
using Velmora::Tappel::TargetObject;
using Velmora::Tappel::Controller::Tutorial;

// Runs both components on live copies of their asset templates inside a headless engine. Copy
// loads a template by its key and instantiates it, and the test then fetches the component it
// drives. The cell test compares the stored type with the images that are active, and the hand
// test steps frames and compares positions, with 60 frames to the second.
class CellAndTutorialTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs, so the assets are registered with the
    // engine already up.
    CellAndTutorialTest() { Velmora::Tappel::RegisterGameAssets(); }

    // A live copy of a template, as the pool makes them.
    GameObject* Copy(const char* key) {
        auto handle = Assets::AssetSystem::LoadAssetAsync<GameObject>(key);
        handle.WaitForCompletion();
        EXPECT_EQ(handle.Status(), Assets::AsyncOperationStatus::Succeeded);
        return Object::Instantiate(handle.Result());
    }
    // Lists each active image, so two left on together give "white red " and fail the comparison.
    // The image behind imgGreen is the one shown for Yellow, hence its name here.
    static std::string Shown(const TargetObject& cell) {
        std::string shown;
        if (cell.imgWhite->ActiveSelf()) shown += "white ";
        if (cell.imgGreen->ActiveSelf()) shown += "yellow ";
        if (cell.imgRed->ActiveSelf()) shown += "red ";
        return shown;
    }

    Testing::HeadlessEngine engine;
};

TEST_F(CellAndTutorialTest, ACellShowsExactlyItsOneColourAndRefusesToTurnWhite) {
    auto* cell = Copy(StringDefine::ObjectBlock)->GetComponent<TargetObject>();
    ASSERT_NE(cell, nullptr);
    cell->Init();
    EXPECT_EQ(cell->GetBoxType(), EBoxType::Default);
    EXPECT_EQ(Shown(*cell), "white ");

    // Two changes in a row: had the second left the first image on, this would read "yellow red ".
    cell->ChangeObjectType(EBoxType::Yellow);
    cell->ChangeObjectType(EBoxType::Red);
    EXPECT_EQ(cell->GetBoxType(), EBoxType::Red);
    EXPECT_EQ(Shown(*cell), "red ");
    cell->ChangeObjectType(EBoxType::Yellow);
    EXPECT_EQ(cell->GetBoxType(), EBoxType::Yellow);
    EXPECT_EQ(Shown(*cell), "yellow ");

    // Both are refused, leaving type and image as they were, with one warning each. The whole list
    // is compared below, so the valid changes must have logged none.
    cell->ChangeObjectType(EBoxType::Default);
    cell->ChangeObjectType(static_cast<EBoxType>(7));
    EXPECT_EQ(cell->GetBoxType(), EBoxType::Yellow);
    EXPECT_EQ(Shown(*cell), "yellow ");
    EXPECT_EQ(engine.Console().Messages(ConsoleLevel::Warning),
              (std::vector<std::string>{"Don't have color for Default", "Don't have color for 7"}));

    // Init does bring back white, which ChangeObjectType refuses to do.
    cell->Init();
    EXPECT_EQ(Shown(*cell), "white ");
}

TEST_F(CellAndTutorialTest, TheHandLoopsDownAndBackAndRestartsWhereItWasPutWhenDisabled) {
    GameObject* marker = Copy(StringDefine::ObjectHint);
    marker->GetTransform()->SetPosition({2.0f, 1.0f, 0.0f});
    // Toggled after the move, so that the hand's rest position is taken at the new place.
    marker->SetActive(false);
    marker->SetActive(true);  // enabled at its place, as the pool does
    auto* tutorial = marker->GetComponent<Tutorial>();
    ASSERT_NE(tutorial, nullptr);
    Transform* hand = tutorial->hand.Get();
    ASSERT_NE(hand, nullptr);
    const Vector3 rest = hand->Position();
    EXPECT_EQ(tutorial->PosHand(), rest);
    EXPECT_TRUE(tutorial->IsPlaying());

    engine.Step(60);  // one second: at the far end
    EXPECT_EQ(hand->Position(), Vector3(2.0f, -1.0f, 0.0f));
    engine.Step(60);  // and back
    EXPECT_EQ(hand->Position(), rest);
    // Frame 150 is 30 frames into the third leg. Only the bounds are checked, which leaves the
    // easing open.
    engine.Step(30);  // on its way down again
    const float midway = hand->Position().Y;
    EXPECT_LT(midway, rest.Y);
    EXPECT_GT(midway, -1.0f);

    // Disabled in mid-travel, the hand must go back to rest, or the next enable would take the
    // midway point as its rest position and the loop would drift.
    marker->SetActive(false);
    EXPECT_FALSE(tutorial->IsPlaying());
    EXPECT_EQ(hand->Position(), Vector3(2.0f, 1.0f, 0.0f));
    marker->SetActive(true);
    EXPECT_EQ(tutorial->PosHand(), Vector3(2.0f, 1.0f, 0.0f));
    // A full cycle counted from the enable ends at rest. A loop resumed from frame 150 would stand
    // at frame 270 instead, halfway down again.
    engine.Step(120);
    EXPECT_EQ(hand->Position(), Vector3(2.0f, 1.0f, 0.0f));
    engine.Step(60);
    EXPECT_EQ(hand->Position(), Vector3(2.0f, -1.0f, 0.0f));
}

}  // namespace
}  // namespace CellAndTutorialTest
