/*
 * Plays timelines frame by frame in a headless engine and checks what the custom tracks do to
 * texts, the global time scale, the player's own position and methods on components. A test
 * creates tracks and clips on the fixture's asset, fills in the clip templates, binds the track
 * and calls Play; after that Step moves time. The first frame after Play evaluates the start time
 * without advancing, so positions count from the second frame. An extra Tail track often lengthens
 * the timeline, so that it does not end together with the clip under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Timeline/MeshTextCounterTrack.hpp"
#include "core/Scripts/Utilities/Timeline/TimeMachineTrack.hpp"
#include "core/Scripts/Utilities/Timeline/TimeScaleTrack.hpp"
#include "core/Scripts/Utilities/Timeline/TimelineEventTrack.hpp"
#include "core/Scripts/Utilities/Timeline/UITextCounterTrack.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Timeline/PlayableDirector.hpp"
#include "engine/UI/Slider.hpp"
#include "engine/UI/Text.hpp"
#include "engine/UI/WorldText.hpp"

namespace CustomTracksTest {
namespace {

using namespace Tarnwell::Scripts::Utilities;
using Engine::GameObject;
using Engine::Timeline::PlayableDirector;
using Engine::Timeline::TimelineAsset;

class TimelineTracksTest : public ::testing::Test {
protected:
    // The asset is attached while still empty; tests add their tracks to it later, before they
    // call Play.
    void SetUp() override {
        director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        timeline = std::make_shared<TimelineAsset>("Tracks");
        director->SetAsset(timeline);
    }

    // Looks for a part of the message, so callers can leave out surrounding text, but the level
    // must match exactly.
    bool Logged(Engine::ConsoleLevel level, const std::string& part) const {
        for (const auto& record : engine.Console().Records())
            if (record.Level == level && record.Message.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared first, so it is built before the other members and destroyed after them; the scene
    // objects the tests create need a running engine.
    Engine::Testing::HeadlessEngine engine;
    // Borrowed from its game object, so it is not deleted here.
    PlayableDirector* director = nullptr;
    std::shared_ptr<TimelineAsset> timeline;
};

// ---- Counters ----

TEST_F(TimelineTracksTest, UiCounterWritesTheExpectedNumbersAtChosenTimes) {
    auto* text = GameObject::Create("Score")->AddComponent<Engine::UI::Text>();
    auto& track = timeline->CreateTrack<UITextCounterTrack>("Score");
    auto& counter = track.CreateClip<UITextCounterClip>(0.0, 2.0).AssetAs<UITextCounterClip>()->Template;
    // Set before Play, because the player works on its own copy of the template once it runs.
    counter.endValue = 100;
    counter.format = "{0}";
    // Runs from 2 to 3 seconds and is bound to nothing; it only moves the end of the timeline past
    // the counter.
    timeline->CreateTrack<UITextCounterTrack>("Tail").CreateClip<UITextCounterClip>(2.0, 1.0);
    director->SetGenericBinding(&track, text);
    director->Play();

    engine.Step();  // clip time 0, half a frame ahead: 100 * (1/120) / 2
    EXPECT_EQ(text->GetText(), "0.417");
    // Sixty frames of 1/60 second add one second. The lead of half a frame stays, so the text is
    // 50 + 0.417 and not a plain 50.
    engine.Step(60);  // clip time 1
    EXPECT_EQ(text->GetText(), "50.417");
}

TEST_F(TimelineTracksTest, LinearCounterNeverPassesItsEndValue) {
    auto* text = GameObject::Create("Score")->AddComponent<Engine::UI::Text>();
    auto& track = timeline->CreateTrack<UITextCounterTrack>("Score");
    auto& counter = track.CreateClip<UITextCounterClip>(0.0, 1.0).AssetAs<UITextCounterClip>()->Template;
    counter.endValue = 100;
    counter.format = "Score {0}";
    // Collects the values handed to the listener, which shows the steps in between as well as the
    // last text.
    std::vector<float> values;
    counter.onUpdate = std::make_shared<TextCounterEvent>();
    counter.onUpdate->AddListener([&values](float value) { values.push_back(value); });
    timeline->CreateTrack<UITextCounterTrack>("Tail").CreateClip<UITextCounterClip>(1.0, 1.0);
    director->SetGenericBinding(&track, text);
    director->Play();

    // Frames of 0.3 s: clip times 0, 0.3, 0.6, 0.9; the last one's half-frame
    // lead would make 105.
    engine.Step(4, 0.3);
    // With a lead of 0.15 seconds the frames stand at 0.15, 0.45, 0.75 and 1.05 of the one-second
    // clip. Only the last lies beyond the end and is cut to 100.
    EXPECT_EQ(values, (std::vector<float>{15.0f, 45.0f, 75.0f, 100.0f}));
    EXPECT_EQ(text->GetText(), "Score 100");
}

TEST_F(TimelineTracksTest, CustomCurveHoldsItsValueAndWorldCounterRoundsMidpointsToEven) {
    auto* ui = GameObject::Create("Ui")->AddComponent<Engine::UI::Text>();
    auto& uiTrack = timeline->CreateTrack<UITextCounterTrack>("Ui");
    auto& counter = uiTrack.CreateClip<UITextCounterClip>(0.0, 2.0).AssetAs<UITextCounterClip>()->Template;
    counter.endValue = 100;
    counter.curveType = TimelineCurve::Custom;
    // The curve is a constant here, so the result does not depend on clip time: 0.25 * 100 = 25 in
    // each frame below.
    counter.curve = 0.25f;
    director->SetGenericBinding(&uiTrack, ui);

    struct Case {
        int end;
        const char* shown;
    };
    // The ends are odd so that half of them falls exactly between two integers. Rounding midpoints
    // up would show 3 for the first case, and cutting them would show 3 for the second.
    const std::vector<Case> cases{{5, "2"}, {7, "4"}};  // 2.5 -> 2, 3.5 -> 4
    std::vector<Engine::UI::WorldText*> texts;
    for (const Case& c : cases) {
        auto* text = GameObject::Create("World")->AddComponent<Engine::UI::WorldText>();
        auto& track = timeline->CreateTrack<MeshTextCounterTrack>("World");
        auto& mesh = track.CreateClip<MeshTextCounterClip>(0.0, 2.0).AssetAs<MeshTextCounterClip>()->Template;
        mesh.endValue = c.end;
        mesh.curveType = TimelineCurve::Custom;
        mesh.curve = 0.5f;
        director->SetGenericBinding(&track, text);
        texts.push_back(text);
    }
    // A counter bound to a slider changes nothing.
    auto* slider = GameObject::Create("Slider")->AddComponent<Engine::UI::Slider>();
    slider->SetValue(0.5f);
    auto& wrong = timeline->CreateTrack<UITextCounterTrack>("Wrong");
    wrong.CreateClip<UITextCounterClip>(0.0, 2.0).AssetAs<UITextCounterClip>()->Template.endValue = 1;
    // The binding itself is accepted although a slider is no text; the track has to cope with the
    // wrong type while it plays.
    director->SetGenericBinding(&wrong, slider);

    director->Play();
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step(1, 0.4);
        EXPECT_EQ(ui->GetText(), "25");
        for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(texts[i]->GetText(), cases[i].shown);
        EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    }
}

// ---- Time scale ----

TEST_F(TimelineTracksTest, TimeScaleClipRestoresThePreviousScale) {
    // A value other than 1, so that restoring the earlier scale can be told apart from resetting
    // to the default.
    Engine::Time::SetTimeScale(0.8f);
    auto& track = timeline->CreateTrack<TimeScaleTrack>("Slow");
    track.CreateClip<TimeScaleClip>(0.0, 0.5).AssetAs<TimeScaleClip>()->Template.timeScale = 0.5f;
    track.CreateClip<TimeScaleClip>(2.0, 0.5).AssetAs<TimeScaleClip>()->Template.timeScale = 0.25f;
    timeline->CreateTrack<TimeScaleTrack>("Tail").CreateClip<TimeScaleClip>(4.0, 0.5);
    director->Play();

    engine.Step();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    // Two frames of 0.5 * 0.5 = 0.25 reach the clip's end, and three of 0.5 * 0.8 = 0.4 then lead
    // to about 1.7, inside the gap before the second clip at 2.0.
    engine.Step(5, 0.5);  // 0.25 s a frame until the clip ends at 0.5, then 0.4 s
    EXPECT_GE(director->Time(), 0.5);
    EXPECT_LT(director->Time(), 2.0);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.8f);

    while (director->Time() < 2.0) engine.Step(1, 0.1);
    // The loop above moves 0.1 * 0.8 = 0.08 seconds a frame, so it stops just after 2.0 and cannot
    // leap over the half-second clip.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.25f);
    director->Pause();  // pausing the player ends the clip's hold too
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.8f);
    director->Play();
    engine.Step();
    // Resuming inside the clip takes hold again, and 0.8 has to be remembered anew for the Stop
    // that follows.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.25f);
    director->Stop();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.8f);
}

// ---- Time machine ----

TEST_F(TimelineTracksTest, TimeMachineLoopsToItsMarkerWhileTheConditionHolds) {
    auto& track = timeline->CreateTrack<TimeMachineTrack>("Loop");
    auto& first = track.CreateClip<TimeMachineClip>(1.0, 0.1);
    first.AssetAs<TimeMachineClip>()->markerLabel = "idle";
    auto& second = track.CreateClip<TimeMachineClip>(1.5, 0.1);
    second.AssetAs<TimeMachineClip>()->markerLabel = "idle";  // the first one wins
    auto& jump = track.CreateClip<TimeMachineClip>(2.0, 0.5);
    // Without a condition of its own this clip jumps each time it is reached, which makes the loop
    // endless until the condition is changed below.
    auto* jumpClip = jump.AssetAs<TimeMachineClip>();
    jumpClip->action = TimeMachineAction::JumpToMarker;
    jumpClip->markerToJumpTo = "idle";
    timeline->CreateTrack<TimeMachineTrack>("Tail").CreateClip<TimeMachineClip>(4.0, 0.1);
    director->Play();

    engine.Step(1, 0.25);
    // The names are written while the timeline plays, so they can be read only after a first
    // frame.
    EXPECT_EQ(first.DisplayName(), "\u25CF idle");
    EXPECT_EQ(jump.DisplayName(), "\u21A9\uFE0E  idle");
    double latest = 0;
    // Forty frames of 0.25 are ten seconds, far more than the 4.1 the timeline lasts, so a loop
    // that failed to close would show up in the latest time.
    for (int frame = 0; frame < 40; ++frame) {
        engine.Step(1, 0.25);
        latest = std::max(latest, director->Time());
    }
    EXPECT_LT(latest, 2.5);  // never played past the jump clip

    // Releasing the condition in the playing copy lets the player go on.
    auto* mixer = director->Graph()->GetTrackMixer(&track).GetBehaviour<TimeMachineMixerBehaviour>();
    ASSERT_NE(mixer, nullptr);
    // Two clips carry the label idle, at 1.0 and 1.5; the map holds the start of the earlier one.
    EXPECT_DOUBLE_EQ(mixer->markerClips.at("idle"), 1.0);
    // Input 2 is the jump clip, as inputs follow the order in which the clips were created.
    // Changing the asset's clip instead would not reach the running copy.
    director->Graph()->GetTrackMixer(&track).GetInputBehaviour<TimeMachineBehaviour>(2)->condition =
        Condition::Never;
    // Even from the marker at 1.0, eight frames of 0.25 lead to about 3.0, past the jump clip's
    // end at 2.5.
    engine.Step(8, 0.25);
    EXPECT_GT(director->Time(), 2.5);
}

// ---- Event track ----

class ScoreBoard : public Engine::Component {
public:
    int Refreshes = 0;
    // Starts at -1, so a call with 0 differs from no call at all.
    int Amount = -1;
    void Refresh() { ++Refreshes; }
    void SetAmount(int amount) { Amount = amount; }
};

class TimelineEventTest : public TimelineTracksTest {
protected:
    // The default registry outlives the suite, so a repeated run in the same process finds the
    // class there and must not add it twice. Only the two methods listed can be called by key.
    static void SetUpTestSuite() {
        auto& registry = Engine::Reflection::TypeRegistry::Default();
        if (registry.FindByFullName("Game.UI.ScoreBoard") != nullptr) return;
        Engine::Reflection::ModuleBuilder module(registry, "Game");
        module.Class<ScoreBoard>("ScoreBoard", "Game.UI")
            .Invocable("Refresh", &ScoreBoard::Refresh)
            .Invocable("SetAmount", &ScoreBoard::SetAmount);
    }

    // The base runs first, since it creates the director and the timeline used here.
    void SetUp() override {
        TimelineTracksTest::SetUp();
        target = GameObject::Create("Board");
        board = target->AddComponent<ScoreBoard>();
        track = &timeline->CreateTrack<TimelineEventTrack>("Events");
        // Lasts until 10 seconds, so no test in this suite reaches the end of the timeline.
        timeline->CreateTrack<TimelineEventTrack>("Tail").CreateClip<TimelineEventClip>(9.0, 1.0);
        // The game object is bound, not the component; the type name inside a clip's key selects
        // the component on it.
        director->SetGenericBinding(track, target);
    }

    // A key consists of the full type name, a dot and the method name. The argument stays text
    // here and is converted when the clip fires.
    TimelineEventBehaviour& AddEvent(double start, std::string key, std::string arg = {},
                                     bool withParam = false) {
        auto& behaviour =
            track->CreateClip<TimelineEventClip>(start, 0.5).AssetAs<TimelineEventClip>()->Template;
        behaviour.HandlerKey = std::move(key);
        behaviour.ArgValue = std::move(arg);
        behaviour.IsMethodWithParam = withParam;
        return behaviour;
    }

    GameObject* target = nullptr;
    ScoreBoard* board = nullptr;
    TimelineEventTrack* track = nullptr;
};

TEST_F(TimelineEventTest, CallsRegisteredHandlersWithConvertedArguments) {
    AddEvent(0.0, "Game.UI.ScoreBoard.Refresh");
    AddEvent(1.0, "Game.UI.ScoreBoard.SetAmount", "7", true);
    AddEvent(2.0, "Game.UI.ScoreBoard.SetAmount", "seven", true);
    AddEvent(3.0, "NONE");
    director->Play();

    engine.Step(1, 0.25);  // a fresh start calls the clip at 0
    EXPECT_EQ(board->Refreshes, 1);
    engine.Step(5, 0.25);
    EXPECT_EQ(board->Amount, 7);
    // Four more frames lead from 1.25 to 2.25, past the clip at 2.0. Amount was 7 before, so the 0
    // proves that the method was called in spite of the bad text.
    engine.Step(4, 0.25);
    EXPECT_EQ(board->Amount, 0);  // not a number: 0
    engine.Step(4, 0.25);
    EXPECT_EQ(board->Refreshes, 1);
    // NONE means that no method was chosen, so it has to pass without the error that other
    // malformed keys cause.
    EXPECT_FALSE(Logged(Engine::ConsoleLevel::Error, "none"));
    EXPECT_FALSE(Logged(Engine::ConsoleLevel::Error, "NONE"));
}

TEST_F(TimelineEventTest, UnknownNamesAreLoggedAndSkipped) {
    AddEvent(0.0, "Game.UI.ScoreBoard.Destroy");  // not in the table
    AddEvent(0.5, "Game.UI.Missing.Refresh");     // no such component
    AddEvent(1.0, "Refresh");                     // malformed
    AddEvent(1.5, "Game.UI.ScoreBoard.Refresh");
    director->Play();

    // Eight frames cover 0 to 1.75 and so pass the starts of all four clips.
    engine.Step(8, 0.25);
    EXPECT_TRUE(Logged(Engine::ConsoleLevel::Error, "No registered method Destroy on Game.UI.ScoreBoard"));
    EXPECT_TRUE(
        Logged(Engine::ConsoleLevel::Error,
               "Unable to find target behaviour: key Game.UI.Missing.Refresh typename Game.UI.Missing"));
    EXPECT_TRUE(Logged(Engine::ConsoleLevel::Error, "Unable to parse callback method: Refresh"));
    EXPECT_EQ(board->Refreshes, 1);  // the later, registered one still runs
}

TEST_F(TimelineEventTest, AResumeWithoutTimePassingCallsNothing) {
    AddEvent(0.5, "Game.UI.ScoreBoard.Refresh");
    director->Play();
    engine.Step(3, 0.25);  // times 0, 0.25, 0.5
    EXPECT_EQ(board->Refreshes, 1);
    director->Pause();
    director->Play();
    engine.Step(1, 0.25);  // resumes at 0.5 with a step of 0
    // The player stands on the clip's start again after the resume; calling whenever the clip is
    // entered would count a second time.
    EXPECT_EQ(board->Refreshes, 1);
}

}  // namespace
}  // namespace CustomTracksTest
