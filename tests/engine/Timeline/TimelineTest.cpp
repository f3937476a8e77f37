/*
 * Plays small timelines on a headless engine and compares what the clip behaviours, mixers and
 * director events report with exact logs. A test builds tracks and clips, hands the timeline to
 * the director, calls Play and steps frames of 0.25 seconds. Play makes a graph holding copies of
 * each clip's template behaviour, and those copies write to one static log. TakeCalls reads and
 * empties that log, so each comparison covers only what happened since the last one.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Timeline/PlayableDirector.hpp"

namespace TimelineTest {
namespace {

using namespace Engine;
using namespace Engine::Timeline;
using Log = std::vector<std::string>;

// Static because the behaviours that write here are copies made by the graph, which hold no link
// to the running test.
Log& Calls() {
    static Log log;
    return log;
}

Log TakeCalls() {
    Log taken = std::move(Calls());
    // A moved-from vector is valid but its content is unspecified, so the clear guarantees that
    // the next phase starts empty.
    Calls().clear();
    return taken;
}

// Writes every call it receives as "<label>.<call> <local time> d<delta>".
class RecordingBehaviour : public PlayableBehaviour {
public:
    // Set on the clip's template and carried into the playing copy, which is how a log line names
    // its clip.
    std::string Label = "?";
    int Frames = 0;  // per playing instance

    void OnGraphStart(Playable) override { Calls().push_back(Label + ".GraphStart"); }
    void OnGraphStop(Playable) override { Calls().push_back(Label + ".GraphStop"); }
    void OnBehaviourPlay(Playable p, const FrameData& info) override {
        // The time is local to the clip: one that starts at 0.5 logs 0.00 when the director stands
        // at 0.5.
        Calls().push_back(fmt::format("{}.Play {:.2f} d{:.2f}", Label, p.GetTime(), info.DeltaTime));
    }
    void OnBehaviourPause(Playable p, const FrameData&) override {
        Calls().push_back(fmt::format("{}.Pause {:.2f}", Label, p.GetTime()));
    }
    void ProcessFrame(Playable p, const FrameData& info, Object* bound) override {
        ++Frames;
        Calls().push_back(fmt::format("{}.Frame {:.2f} d{:.2f}{}", Label, p.GetTime(), info.DeltaTime,
                                      bound ? " @" + bound->Name() : ""));
    }
};

class RecordingClip : public TemplatePlayableAsset<RecordingBehaviour> {};

TimelineClip& AddClip(TrackAsset& track, const std::string& label, double start, double duration) {
    auto& clip = track.CreateClip<RecordingClip>(start, duration, label);
    // The label given to CreateClip names the clip only; the behaviour needs it in its template,
    // and before Play, as the graph works on copies.
    clip.AssetAs<RecordingClip>()->Template.Label = label;
    return clip;
}

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log outlives a single test, so lines left by an earlier one are thrown away first.
        TakeCalls();
        director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        timeline = std::make_shared<TimelineAsset>("Test");
        director->Stopped().Add([this](PlayableDirector&) { ++stops; });
        // Records the director's time at the report, not the marker's own, so a marker that was
        // passed between two frames shows the later time.
        director->MarkerReached().Add([this](PlayableDirector& d, const Marker& m) {
            markers.push_back(fmt::format("{}@{:.2f}", m.Name(), d.Time()));
        });
    }
    // 0.25 is exact in binary, so the summed times hit clip edges such as 0.5 and 1.0 without
    // rounding error.
    void Frame(int count = 1) { engine.Step(count, 0.25); }

    Testing::HeadlessEngine engine;
    PlayableDirector* director = nullptr;
    std::shared_ptr<TimelineAsset> timeline;
    int stops = 0;
    Log markers;
};

TEST_F(TimelineTest, ClipBehaviourSeesPlayFramesAndPauseAtTheRightTimes) {
    auto& track = timeline->CreateTrack("Track");
    AddClip(track, "A", 0.5, 0.5);
    AddClip(track, "B", 1.0, 0.5);
    director->SetAsset(timeline);
    director->SetGenericBinding(&track, GameObject::Create("Target"));

    director->Play();
    EXPECT_EQ(TakeCalls(), (Log{"A.GraphStart", "B.GraphStart"}));
    Frame();  // the first frame evaluates the start time without moving
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    Frame(2);
    EXPECT_EQ(TakeCalls(), (Log{"A.Play 0.00 d0.25", "A.Frame 0.00 d0.25 @Target"}));
    Frame(2);
    // At 1.0 A has ended and B begins: a clip's end is exclusive, so A gets a pause at local time
    // 0.50 and no further frame. The ending clip is told before the starting one.
    EXPECT_EQ(TakeCalls(), (Log{"A.Frame 0.25 d0.25 @Target", "A.Pause 0.50", "B.Play 0.00 d0.25",
                                "B.Frame 0.00 d0.25 @Target"}));

    director->Pause();
    // The pause reaches the active clip at once, without waiting for a frame. No GraphStop
    // follows, since the graph stays alive for the resume.
    EXPECT_EQ(TakeCalls(), (Log{"B.Pause 0.00"}));
    Frame(3);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_DOUBLE_EQ(director->Time(), 1.0);

    director->Play();  // a resume: its first frame does not move
    Frame(2);
    EXPECT_EQ(TakeCalls(),
              (Log{"B.Play 0.00 d0.00", "B.Frame 0.00 d0.00 @Target", "B.Frame 0.25 d0.25 @Target"}));
    Frame();  // reaches the end (1.5)
    // The end of the timeline gives B no frame at 0.50; it is paused first, and only then does the
    // graph stop for both clips.
    EXPECT_EQ(TakeCalls(), (Log{"B.Pause 0.50", "A.GraphStop", "B.GraphStop"}));
    EXPECT_EQ(director->State(), PlayState::Stopped);
    EXPECT_EQ(stops, 1);
}

// A mixer that records, each frame, the weights of its inputs and the frames
// its clips' behaviours have seen.
class WeightMixer : public PlayableBehaviour {
public:
    // Static for the same reason as the call log: the mixer is created inside the graph. The test
    // clears it between its two plays.
    static inline Log Seen;
    void ProcessFrame(Playable p, const FrameData&, Object*) override {
        std::string line = fmt::format("{:.2f}:", p.GetTime());
        // One input per clip of the track, in the order they were added.
        for (int i = 0; i < p.GetInputCount(); ++i)
            line += fmt::format(" {}/{}", p.GetInputWeight(i),
                                p.GetInputBehaviour<RecordingBehaviour>(i)->Frames);
        Seen.push_back(line);
        EXPECT_EQ(p.GetGraph()->GetDirector()->Name(), "Director");
    }
};

class WeightTrack : public TrackAsset {
public:
    int MixersMade = 0;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override {
        // Counted on the track asset, which outlives the graphs, so the total shows one mixer per
        // Play.
        ++MixersMade;
        EXPECT_EQ(owner->Name(), "Director");
        return ScriptPlayable<WeightMixer>::Create(graph, inputCount);
    }
};

TEST_F(TimelineTest, CustomTrackMixerSeesItsInputsAndEachPlayWorksOnCopiesOfTheTemplates) {
    auto& track = timeline->CreateTrack<WeightTrack>("Weights");
    AddClip(track, "A", 0.0, 0.5);
    AddClip(track, "B", 0.5, 0.5);
    director->SetAsset(timeline);
    director->Play();
    Frame(4);
    // The count is already 1 in the first line, so the clips run before their mixer. At 0.50 A
    // drops to weight 0 and keeps its count of 2, while B starts at 1.
    EXPECT_EQ(WeightMixer::Seen, (Log{"0.00: 1/1 0/0", "0.25: 1/2 0/0", "0.50: 0/2 1/1", "0.75: 0/2 1/2"}));
    Frame();  // the end: the graph and its copies go
    // Only the copies counted frames; a value other than 0 here would mean that playing changes
    // the asset and leaks into the next Play.
    EXPECT_EQ(track.GetClips()[0]->AssetAs<RecordingClip>()->Template.Frames, 0);

    WeightMixer::Seen.clear();
    TakeCalls();
    director->Play();  // a new graph, new copies
    Frame();
    EXPECT_EQ(WeightMixer::Seen, (Log{"0.00: 1/1 0/0"}));
    EXPECT_EQ(track.MixersMade, 2);
    ASSERT_NE(director->Graph(), nullptr);
    EXPECT_TRUE(director->Graph()->GetTrackMixer(&track).IsValid());
}

TEST_F(TimelineTest, MutedTracksAndGroupsPlayNothing) {
    auto& group = timeline->CreateTrack<GroupTrack>("Group");
    auto& inGroup = timeline->CreateTrack("InGroup", &group);
    auto& muted = timeline->CreateTrack("Muted");
    AddClip(inGroup, "G", 0.0, 1.0);
    AddClip(muted, "M", 0.0, 1.0);
    muted.SetMuted(true);
    director->SetAsset(timeline);
    director->Play();
    Frame();
    // A muted clip still belongs to the graph and receives GraphStart; muting only withholds play
    // and frame calls.
    EXPECT_EQ(TakeCalls(), (Log{"G.GraphStart", "M.GraphStart", "G.Play 0.00 d0.00", "G.Frame 0.00 d0.00"}));

    group.SetMuted(true);  // read live: the group's clip pauses
    EXPECT_TRUE(inGroup.IsMutedInHierarchy());
    Frame();
    EXPECT_EQ(TakeCalls(), (Log{"G.Pause 0.25"}));
    muted.SetMuted(false);
    Frame();
    // M joins at local time 0.50 rather than at its beginning, because the director's time ran on
    // while the track was muted.
    EXPECT_EQ(TakeCalls(), (Log{"M.Play 0.50 d0.25", "M.Frame 0.50 d0.25"}));
}

TEST_F(TimelineTest, MarkersFireOncePerPassAndJumpsSkipThem) {
    auto& cues = timeline->CreateTrack<MarkerTrack>("Cues");
    cues.CreateMarker(0.0, "Start");
    cues.CreateMarker(0.5, "Half");
    cues.CreateMarker(1.0, "End");
    timeline->CreateTrack<MarkerTrack>("Muted").CreateMarker(0.25, "Never");
    // Index 1 is the second track created, the one holding "Never".
    timeline->GetRootTracks()[1]->SetMuted(true);
    director->SetAsset(timeline);
    // With no clips at all, the last marker sets the length.
    EXPECT_DOUBLE_EQ(director->Duration(), 1.0);

    director->Play();
    // Five frames take the time from 0 to 1.0; the sixth finds a stopped director and must neither
    // repeat "End" nor raise Stopped again.
    Frame(6);
    EXPECT_EQ(markers, (Log{"Start@0.00", "Half@0.50", "End@1.00"}));
    EXPECT_EQ(stops, 1);

    markers.clear();
    director->Play();
    Frame(2);                // 0 and 0.25
    director->SetTime(0.5);  // a jump: "Half" lies at the new time and is reported once playing goes on
    Frame();
    director->Evaluate();    // an explicit evaluation reports nothing
    // The next frame would reach 1.05, past the end, and so "End" is reported at 1.00.
    director->SetTime(0.8);  // jumps past nothing
    Frame();
    EXPECT_EQ(markers, (Log{"Start@0.00", "Half@0.75", "End@1.00"}));
}

TEST_F(TimelineTest, StoppedIsRaisedAtTheEndAndByStop) {
    AddClip(timeline->CreateTrack("Track"), "A", 0.0, 0.5);
    director->SetAsset(timeline);
    director->Stop();  // not playing: no event
    EXPECT_EQ(stops, 0);

    director->Play();
    Frame(3);  // 0, 0.25, then the end
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->State(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);  // rewound: a new Play starts from the beginning

    director->Play();
    Frame(2);
    director->Stop();  // keeps the time
    EXPECT_EQ(stops, 2);
    EXPECT_DOUBLE_EQ(director->Time(), 0.25);
    // Stop drops the graph but not the time; only running to the end rewinds, as checked above.
    EXPECT_EQ(director->Graph(), nullptr);
    Frame();
    EXPECT_DOUBLE_EQ(director->Time(), 0.25);

    // Play on awake: on the frame after the director is created.
    auto* awake = GameObject::Create("Awake")->AddComponent<PlayableDirector>();
    awake->SetAsset(timeline);
    // Setting this after AddComponent is early enough, because awake play begins with the next
    // frame.
    awake->SetPlayOnAwake(true);
    EXPECT_EQ(awake->State(), PlayState::Stopped);
    Frame();
    EXPECT_EQ(awake->State(), PlayState::Playing);
    awake->GetGameObject()->SetActive(false);  // disabling stops it
    EXPECT_EQ(awake->State(), PlayState::Stopped);
}

TEST_F(TimelineTest, ManualModeMovesOnlyWhenTheTimeIsSetAndEvaluateAppliesIt) {
    AddClip(timeline->CreateTrack("Track"), "A", 0.5, 1.0);
    timeline->CreateTrack<MarkerTrack>("Cues").CreateMarker(0.3, "Cue");
    director->SetAsset(timeline);
    director->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    director->Play();
    Frame(4);
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    // Engine frames neither move the time nor process clips in this mode; only the start of the
    // graph was logged.
    EXPECT_EQ(TakeCalls(), (Log{"A.GraphStart"}));

    director->SetTime(0.6);
    Frame();
    EXPECT_TRUE(TakeCalls().empty());
    director->Evaluate();
    // The delta is measured from the last evaluated time: 0.60 - 0 gives d0.60, and the clip that
    // starts at 0.5 is at 0.10.
    EXPECT_EQ(TakeCalls(), (Log{"A.Play 0.10 d0.60", "A.Frame 0.10 d0.60"}));
    EXPECT_EQ(markers, (Log{"Cue@0.60"}));  // moved past it
    director->SetTime(0.7);
    director->Evaluate();
    EXPECT_EQ(TakeCalls(), (Log{"A.Frame 0.20 d0.10"}));
    // The step from 0.6 to 0.7 lies past the cue at 0.3, so it is not reported twice.
    EXPECT_EQ(markers.size(), 1u);
}

TEST_F(TimelineTest, LoopWrapsAndPlaysEveryPassAgain) {
    AddClip(timeline->CreateTrack("Track"), "A", 0.75, 0.25);
    timeline->CreateTrack<MarkerTrack>("Cues").CreateMarker(0.25, "Cue");
    director->SetAsset(timeline);
    director->SetWrapMode(DirectorWrapMode::Loop);
    director->Play();
    // Drops the GraphStart line so that the next comparison holds only what the frames produce.
    TakeCalls();
    Frame(9);  // 0, .25, .5, .75, 0, .25, .5, .75, 0
    // Each pass reaches 0.75 once, giving one frame per pass. The wrap pauses the clip when the
    // director is back at 0, so the pause logs 0.00 instead of the clip's length, and no GraphStop
    // appears, as the graph lives on.
    EXPECT_EQ(TakeCalls(), (Log{"A.Play 0.00 d0.25", "A.Frame 0.00 d0.25", "A.Pause 0.00",
                                "A.Play 0.00 d0.25", "A.Frame 0.00 d0.25", "A.Pause 0.00"}));
    EXPECT_EQ(markers, (Log{"Cue@0.25", "Cue@0.25"}));
    EXPECT_EQ(stops, 0);
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    EXPECT_EQ(director->State(), PlayState::Playing);
}

// Stops its director from inside a frame, or throws.
class StoppingBehaviour : public PlayableBehaviour {
public:
    bool Throw = false;
    void ProcessFrame(Playable p, const FrameData&, Object*) override {
        if (Throw) throw std::runtime_error("clip failed");
        // Ends the graph while it is still processing this very clip, so the director has to cope
        // with a stop in the middle of a frame.
        p.GetGraph()->GetDirector()->Stop();
    }
};

TEST_F(TimelineTest, ABehaviourMayStopItsDirectorOrThrow) {
    // Four clips cover the same second and run in the order they were added. The first throws,
    // which goes to the console and does not keep A from playing. The third stops the director, so
    // "Never" gets no play or frame call, though it does see the graph start and stop.
    auto& track = timeline->CreateTrack("Track");
    track.CreateClip<TemplatePlayableAsset<StoppingBehaviour>>(0.0, 1.0)
        .AssetAs<TemplatePlayableAsset<StoppingBehaviour>>()
        ->Template.Throw = true;
    AddClip(track, "A", 0.0, 1.0);
    track.CreateClip<TemplatePlayableAsset<StoppingBehaviour>>(0.0, 1.0);
    AddClip(track, "Never", 0.0, 1.0);
    director->SetAsset(timeline);
    director->Play();
    Frame();
    EXPECT_TRUE(engine.Console().Contains("clip failed"));
    EXPECT_EQ(TakeCalls(), (Log{"A.GraphStart", "Never.GraphStart", "A.Play 0.00 d0.00", "A.Frame 0.00 d0.00",
                                "A.Pause 0.00", "A.GraphStop", "Never.GraphStop"}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->Graph(), nullptr);
}

TEST_F(TimelineTest, OutputsFollowTheTracksAndClonesKeepTheirOwnBindings) {
    auto& first = timeline->CreateTrack("First");
    auto& group = timeline->CreateTrack<GroupTrack>("Group");
    auto& inner = timeline->CreateTrack("Inner", &group);
    auto& last = timeline->CreateTrack<MarkerTrack>("Last");
    EXPECT_EQ(timeline->GetRootTracks(), (std::vector<TrackAsset*>{&first, &group, &last}));
    // A group is no output itself; its children stand in its place, which keeps the order of the
    // tracks.
    EXPECT_EQ(timeline->GetOutputTracks(), (std::vector<TrackAsset*>{&first, &inner, &last}));
    const auto outputs = timeline->Outputs();
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[1].StreamName, "Inner");
    EXPECT_EQ(outputs[1].SourceObject, &inner);
    EXPECT_EQ(group.GetChildTracks(), (std::vector<TrackAsset*>{&inner}));
    EXPECT_EQ(group.Kind(), TrackKind::Group);
    EXPECT_THROW(group.CreateClip<RecordingClip>(0, 1), InvalidOperationException);

    auto* root = director->GetGameObject();
    auto* child = GameObject::Create("Child", root->GetTransform());
    auto* outside = GameObject::Create("Outside");
    director->SetAsset(timeline);
    // One target sits below the director's object and one outside it; cloning must treat the two
    // differently.
    director->SetGenericBinding(&first, child);
    director->SetGenericBinding(&inner, outside);
    EXPECT_EQ(director->GetGenericBinding(&first), child);
    EXPECT_EQ(director->GetGenericBinding(&last), nullptr);

    // Cloning the component copies its whole object with the children. The binding to "Child" then
    // points to the copy's own child, the one to "Outside" stays as it was, and the timeline asset
    // is shared.
    auto* copy = Object::Instantiate(director);
    EXPECT_EQ(copy->Asset(), timeline);
    EXPECT_EQ(copy->GetGenericBinding(&first),
              copy->GetGameObject()->GetTransform()->Find("Child")->GetGameObject());
    EXPECT_EQ(copy->GetGenericBinding(&inner), outside);
    EXPECT_NE(copy->InstanceId(), director->InstanceId());
    EXPECT_EQ(director->ToString(), "Director (PlayableDirector)");
}

}  // namespace
}  // namespace TimelineTest
