/*
 * Exercises the helpers that drive a player from code: listeners that fire once, playing a range
 * or at a time scale, jumping to named clips, muting, binding and changing counters. Each test
 * builds its players through one factory, so the times and track numbers in the expectations rest
 * on that fixed layout. A game-time player holds still in the first frame after Play, which the
 * frame counts allow for. Problems with names or indexes are checked through the console, since
 * the helpers log them and carry on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Timeline/DirectorExtensions.hpp"
#include "core/Scripts/Utilities/Timeline/MarkerTrack.hpp"
#include "core/Scripts/Utilities/Timeline/UITextCounterTrack.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Timeline/PlayableDirector.hpp"

namespace DirectorExtensionsTest {
namespace {

using namespace Tarnwell::Scripts::Utilities;
using Engine::GameObject;
using Engine::Timeline::DirectorUpdateMode;
using Engine::Timeline::PlayableDirector;
using Engine::Timeline::PlayState;
using Engine::Timeline::TimelineAsset;

class DirectorExtensionsTest : public ::testing::Test {
protected:
    // The layout the tests count on: track 0 is Markers with Intro at 1.0 and Outro at 2.0, track
    // 1 is Other with a second Outro at 3.0. The last clip ends at 4.0, which is the length of the
    // timeline.
    PlayableDirector* MakeDirector(const std::string& name) {
        auto* director = GameObject::Create(name)->AddComponent<PlayableDirector>();
        auto timeline = std::make_shared<TimelineAsset>(name);
        auto& markers = timeline->CreateTrack<MarkerTrack>("Markers");
        markers.CreateClip<MarkerClip>(1.0, 0.5, "Intro");
        markers.CreateClip<MarkerClip>(2.0, 0.5, "Outro");
        timeline->CreateTrack<MarkerTrack>("Other").CreateClip<MarkerClip>(3.0, 1.0, "Outro");
        director->SetAsset(timeline);
        return director;
    }

    Engine::Testing::HeadlessEngine engine;
};

TEST_F(DirectorExtensionsTest, OnceListenersFireOncePerDirectorAndAreDropped) {
    auto* first = MakeDirector("First");
    auto* second = MakeDirector("Second");
    std::vector<std::string> calls;
    DirectorExtensions::AddOnceCompleteListener(*first, [&] { calls.push_back("first a"); });
    DirectorExtensions::AddOnceCompleteListener(*first, [&] { calls.push_back("first b"); });
    DirectorExtensions::AddOnceCompleteListener(*second, [&] { calls.push_back("second"); });
    // Counts players, not listeners: three callbacks wait on two directors.
    EXPECT_EQ(DirectorExtensions::WaitingDirectorCount(), 2u);

    first->Play();
    second->Play();
    // The second player stops first, so the order of the calls shows that listeners are kept per
    // director and not in one common queue.
    second->Stop();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    first->Stop();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first a", "first b"}));
    EXPECT_EQ(DirectorExtensions::WaitingDirectorCount(), 0u);

    first->Play();
    first->Stop();  // nothing waits any more
    // Still three calls: the listeners were dropped as they fired, so a second stop finds none.
    EXPECT_EQ(calls.size(), 3u);

    // One added after a stop waits for the next one; a destroyed player leaves nothing behind.
    DirectorExtensions::AddOnceCompleteListener(*first, [&] { calls.push_back("first again"); });
    first->Play();
    // Reaching the end counts as a stop too: the second frame adds 5.0 seconds to a timeline of
    // 4.0.
    engine.Step(2, 5.0);  // the frame after Play holds, the next passes the end
    EXPECT_EQ(calls.back(), "first again");
    DirectorExtensions::AddOnceCompleteListener(*second, [&] { calls.push_back("never"); });
    Engine::Object::Destroy(second->GetGameObject());
    // The count is read after a full frame, which gives the destruction time to take effect. The
    // callback must be dropped without being called.
    engine.Step();
    EXPECT_EQ(DirectorExtensions::WaitingDirectorCount(), 0u);
    EXPECT_EQ(calls.back(), "first again");
}

TEST_F(DirectorExtensionsTest, RangePausesOrStopsAtItsEndAndOnlyTheLastWatchRemains) {
    auto* director = MakeDirector("Range");
    DirectorExtensions::Play(*director, 0.5, 3.5, false, false);
    DirectorExtensions::Play(*director, 0.5, 1.0);  // replaces the watch above
    // The frames stand at 0.5, 0.75 and 1.0, where the range ends and the player pauses; the
    // remaining ones must not move it on.
    engine.Step(6, 0.25);
    EXPECT_EQ(director->State(), PlayState::Paused);
    EXPECT_GE(director->Time(), 1.0);
    EXPECT_LT(director->Time(), 1.5);
    auto* helper = director->GetComponent<DirectorHelper>();
    ASSERT_NE(helper, nullptr);
    // The watch removes itself when it ends. An entry left here would be the first range, which
    // would later stop the player at 3.5.
    EXPECT_TRUE(helper->RegisteredActions().empty());

    // With both flags false the range ends in a stop, where the defaults above end in a pause.
    DirectorExtensions::Play(*director, 0.0, 0.5, false, false);
    engine.Step(4, 0.25);
    EXPECT_EQ(director->State(), PlayState::Stopped);
}

TEST_F(DirectorExtensionsTest, TimeScaleDrivesAManualPlayer) {
    auto* director = MakeDirector("Scaled");
    director->SetTime(1.0);
    DirectorExtensions::PlayTimeScale(*director, 2.0f);
    EXPECT_EQ(director->TimeUpdateMode(), DirectorUpdateMode::Manual);
    engine.Step(2, 0.25);
    // From 1.0, two frames of 0.25 * 2 = 0.5 give 2.0. Both frames count, as a player driven by
    // hand does not hold still in its first one.
    EXPECT_DOUBLE_EQ(director->Time(), 2.0);

    auto* other = MakeDirector("Near one");
    auto* helper = other->GetGameObject()->AddComponent<DirectorHelper>();
    // Scales very close to 1 leave the player on game time: a difference of 0.0005 is ignored,
    // while 0.002 switches it to manual.
    helper->SetTimeScale(1.0005f);
    EXPECT_EQ(other->TimeUpdateMode(), DirectorUpdateMode::GameTime);
    helper->SetTimeScale(1.002f);
    EXPECT_EQ(other->TimeUpdateMode(), DirectorUpdateMode::Manual);
}

TEST_F(DirectorExtensionsTest, MarkersAreFoundByTrackAndClipName) {
    auto* director = MakeDirector("Markers");
    // Without a track name the search covers both tracks and finds Outro at 2.0 and at 3.0.
    DirectorExtensions::JumpTo(*director, "Outro");
    EXPECT_DOUBLE_EQ(director->Time(), 3.0);  // the later of two
    EXPECT_TRUE(engine.Console().Contains("There are multiple 2 tracks & clips Outro to jump to ???"));
    DirectorExtensions::JumpTo(*director, "Markers", "Missing");
    // A failed jump goes back to 0 instead of leaving the player at 3.0.
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    EXPECT_TRUE(engine.Console().Contains("Clip Missing of track Markers not found ???"));
    DirectorExtensions::JumpTo(*director, "Markers", "Outro");
    EXPECT_DOUBLE_EQ(director->Time(), 2.0);
    // A jump only sets the time; the player has not been started so far.
    EXPECT_EQ(director->State(), PlayState::Stopped);

    DirectorExtensions::MuteTrack(*director, "Markers", true);
    DirectorExtensions::Play(*director, "Markers", "Intro");  // a muted track is no candidate
    EXPECT_TRUE(engine.Console().Contains("No track name Markers found !"));
    // Index 0 is Markers, the first track the factory creates.
    DirectorExtensions::MuteTrack(*director, 0, false);
    DirectorExtensions::Play(*director, "Markers", "Intro");
    EXPECT_DOUBLE_EQ(director->Time(), 1.0);
    EXPECT_EQ(director->State(), PlayState::Playing);
}

TEST_F(DirectorExtensionsTest, BindsOutputsAndSetsCounterValues) {
    auto* director = MakeDirector("Bind");
    // Becomes track 2, behind the two marker tracks, which is the index used for binding below.
    auto& counter = director->Asset()->CreateTrack<UITextCounterTrack>("Score");
    auto& clip = counter.CreateClip<UITextCounterClip>(0.0, 1.0);
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");

    // Three indexes for two objects: the lists are refused as a whole, so not even the pairs that
    // would fit are bound.
    DirectorExtensions::Bind(*director, std::vector<int>{0, 1, 2}, std::vector<Engine::Object*>{a, b});
    EXPECT_TRUE(engine.Console().Contains("Input data error, can't bind.."));
    EXPECT_EQ(director->GetGenericBinding(&counter), nullptr);
    // A bad index is skipped on its own: 2 is bound although 7 does not exist.
    DirectorExtensions::Bind(*director, std::vector<int>{2, 7}, std::vector<Engine::Object*>{a, b});
    EXPECT_EQ(director->GetGenericBinding(&counter), a);
    EXPECT_TRUE(engine.Console().Contains("Can't get output track at 7 since there are only 3 tracks"));
    DirectorExtensions::Bind(*director, "Score", b);
    EXPECT_EQ(director->GetGenericBinding(&counter), b);

    // Writes into the clip's template on the asset, which is why the clip created above shows the
    // new values without playing.
    DirectorExtensions::SetUITextCounter(*director, "Score", 10, 20);
    const auto& values = clip.AssetAs<UITextCounterClip>()->Template;
    EXPECT_EQ(values.startValue, 10.0f);
    EXPECT_EQ(values.endValue, 20.0f);
    EXPECT_EQ(values.format, "{0}");
    DirectorExtensions::SetUITextCounter(*director, "Nothing", 1, 2);
    EXPECT_TRUE(engine.Console().Contains("Can not get output track Nothing"));
}

}  // namespace
}  // namespace DirectorExtensionsTest
