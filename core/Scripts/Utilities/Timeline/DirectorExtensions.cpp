/*
 * Free functions that drive a timeline player: they move it to a time or marker clip, play a range
 * or at a scale, bind objects, mute tracks, fill clip templates and run callbacks at its next
 * stop. Track and marker lookups are shared by the functions that need them, and a failed one ends
 * in a return or a fallback, not in an exception thrown here. Two things outlive a call: the
 * DirectorHelper on the player's game object, and the map of callbacks waiting for a stop.
 */
#include "core/Scripts/Utilities/Timeline/DirectorExtensions.hpp"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Scripts/Utilities/Timeline/SliderTrack.hpp"
#include "core/Scripts/Utilities/Timeline/UITextCounterTrack.hpp"
#include "engine/Console/Console.hpp"

namespace Tarnwell::Scripts::Utilities::DirectorExtensions {
namespace {

using Engine::Console;
using Engine::Timeline::DirectorUpdateMode;
using Engine::Timeline::TrackAsset;

// The callbacks waiting for one player's next stop.
struct WaitingListeners {
    // Both handles are kept so that the two registrations on the player can be taken back when it
    // stops.
    Engine::Rx::Subject<Director&>::Token stopped = 0;
    Engine::Component::LifetimeCallbackId destroyed = 0;
    std::vector<std::function<void()>> callbacks;
};

// Keyed by the player's instance id (unique in the run), so two players never
// share a list; an entry goes once its callbacks ran or its player is destroyed.
std::unordered_map<int, WaitingListeners>& OnCompleteCallback() {
    static std::unordered_map<int, WaitingListeners> map;
    return map;
}

DirectorHelper& HelperOf(Director& director) {
    // The component is created on first use and then reused, so ranged play and scaled play on one
    // object share a helper and its settings.
    return *director.GetGameObject()->GetOrAddComponent<DirectorHelper>();
}

std::vector<TrackAsset*> MarkerCandidates(Director& director, const std::string* trackName) {
    std::vector<TrackAsset*> candidates;
    // Without a timeline asset the list is empty, which callers treat like a track that was not
    // found.
    if (!director.Asset()) return candidates;
    // Muted tracks don't count as marker tracks; a null trackName accepts every unmuted one.
    for (TrackAsset* track : director.Asset()->GetOutputTracks())
        if (!track->Muted() && (trackName == nullptr || track->Name() == *trackName))
            candidates.push_back(track);
    return candidates;
}

// The first clip of the named output track, or null once it is logged that
// there is no such track or that its first clip is not a `kind` clip.
template <class TTrack, class TClip>
TClip* FirstClipOf(Director& director, const std::string& trackName, std::string_view kind) {
    auto* track = GetOutputTrack<TTrack>(director, trackName);
    if (track == nullptr) {
        Console::LogError("Can not get output track " + trackName);
        return nullptr;
    }
    const auto clips = track->GetClips();
    // Only the first clip is looked at. An empty track and a first clip of another type both end
    // as null and share one message.
    auto* clip = clips.empty() ? nullptr : clips.front()->template AssetAs<TClip>();
    if (clip == nullptr) Console::LogError("Track " + trackName + " has no " + std::string(kind) + " clip");
    return clip;
}

// The clips named clipName on the candidate tracks: how many, and the start
// of the last one (0 when there is none).
struct MarkerHits {
    int count = 0;
    double start = 0;
};
MarkerHits FindMarker(const std::vector<TrackAsset*>& candidates, const std::string& clipName) {
    MarkerHits hits;
    for (TrackAsset* track : candidates)
        for (auto* clip : track->GetClips())
            if (clip->DisplayName() == clipName) {
                // Clips of that name at 2 s and 7 s give a count of 2 and a start of 7.
                ++hits.count;
                hits.start = clip->Start();
            }
    return hits;
}

void OnDirectorStopped(Director& player) {
    auto& map = OnCompleteCallback();
    const auto found = map.find(player.InstanceId());
    if (found == map.end()) return;
    // The entry leaves the map before its callbacks run. A callback that adds a listener then
    // creates a new entry, instead of growing the vector that is being looped over.
    WaitingListeners waiting = std::move(found->second);
    map.erase(found);
    player.Stopped().Remove(waiting.stopped);
    player.RemoveLifetimeCallback(waiting.destroyed);
    // A callback added while these run waits for the following stop.
    for (const auto& callback : waiting.callbacks)
        if (callback) callback();
}

}  // namespace

void Reset(Director& director, double time) {
    director.SetTime(time);
    // Evaluating before the stop applies the state at the given time to the bound objects.
    director.Evaluate();
    director.Stop();
}

void Reset2(Director& director, double time) {
    director.SetTime(time);
    // Here the stop comes first, the reverse of Reset, so the last step is an evaluation and not
    // the stop.
    director.Stop();
    director.Evaluate();
}

void End(Director& director) {
    // Moves to the very end and evaluates there, so the bound objects take their final state
    // without the rest being played.
    director.SetTime(director.Duration());
    director.Evaluate();
    director.Stop();
}

void Play(Director& director, double startTime, bool force) {
    director.SetTime(startTime);
    // force applies the state at startTime at once, rather than leaving it to the first update
    // after Play.
    if (force) director.Evaluate();
    director.Play();
}

void Play(Director& director, double startTime, double endTime, bool force, bool pauseOrStop) {
    director.SetTime(startTime);
    if (force) director.Evaluate();
    DirectorHelper& helper = HelperOf(director);
    // A copy of the tokens, because the loop removes entries from the helper while it runs. Every
    // registered update action goes, not only those of an earlier ranged play; otherwise an old
    // end time could cut this range short.
    const auto registered = helper.RegisteredActions();
    for (const auto token : registered) helper.RemoveOnUpdate(token);

    // The token exists only once AddOnUpdate has returned, yet the callback needs it to remove
    // itself. Both share this cell, which is filled in afterwards.
    auto self = std::make_shared<DirectorHelper::CallbackToken>(0);
    // The callback may run after either object is gone, so it holds references and tests each one
    // instead of keeping raw pointers.
    Engine::Ref<Director> player(&director);
    Engine::Ref<DirectorHelper> owner(&helper);
    *self = helper.AddOnUpdate([self, player, owner, endTime, pauseOrStop](double time) {
        // With an endTime of 5, a call with 4.98 returns and one with 5.01 pauses or stops the
        // player. The end is therefore met on the first update at or after it, not exactly on it.
        if (time < endTime) return;
        if (auto* d = player.Get()) {
            if (pauseOrStop)
                d->Pause();
            else
                d->Stop();
        }
        // Removing itself makes the end act once, so playing on past endTime later is not
        // interrupted.
        if (auto* h = owner.Get()) h->RemoveOnUpdate(*self);
    });

    // Only a warning; Play is called all the same.
    if (!director.GetGameObject()->ActiveInHierarchy())
        Console::LogWarning("Director " + director.GetGameObject()->Name() + " is not active");
    director.Play();
}

void PlayTimeScale(Director& director, float timeScale, double startTime, double endTime) {
    // In manual mode the player doesn't advance on its own clock; the start, end and scale go to
    // the helper.
    director.SetTimeUpdateMode(DirectorUpdateMode::Manual);
    DirectorHelper& helper = HelperOf(director);
    // A value of -1, within 0.001, means "not given": -1 + 1 is 0 and skips the block, while 0
    // gives 1 and sets the time to 0.
    if (std::abs(startTime + 1) > 0.001) {
        director.SetTime(startTime);
        director.Evaluate();
        helper.SetStartTime(startTime);
    }
    // With -1 here, an end time set by an earlier call stays in the helper.
    if (std::abs(endTime + 1) > 0.001) helper.SetEndTime(endTime);
    helper.SetTimeScale(timeScale);
}

void Play(Director& director, const std::string& markerTrackName, const std::string& markerClipName) {
    const auto candidates = MarkerCandidates(director, &markerTrackName);
    // Without a matching unmuted track, the player still plays, from wherever its time stands.
    if (candidates.empty()) {
        Console::LogError("No track name " + markerTrackName + " found !");
        director.Play();
        return;
    }
    // When the track has no clip of that name, start is 0 and play begins at the beginning, with
    // no message.
    director.SetTime(FindMarker(candidates, markerClipName).start);
    director.Evaluate();
    director.Play();
}

void JumpTo(Director& director, const std::string& markerTrackName, const std::string& markerClipName) {
    const auto candidates = MarkerCandidates(director, &markerTrackName);
    // Unlike the marker form of Play, a missing track leaves the player untouched.
    if (candidates.empty()) {
        Console::LogError("No track name " + markerTrackName + " found !");
        return;
    }
    const auto [count, start] = FindMarker(candidates, markerClipName);
    if (count > 1)
        Console::LogWarning(fmt::format("There are multiple {0} tracks & clips to jump to ??", count));
    else if (count == 0)
        Console::LogWarning("Clip " + markerClipName + " of track " + markerTrackName + " not found ???");
    // Runs in all three cases: a missing clip jumps to 0, and several clips of that name jump to
    // the last one found.
    director.SetTime(start);
    director.Evaluate();
}

void JumpTo(Director& director, const std::string& markerClipName) {
    // Null searches every unmuted output track. A player without an asset also ends up here with
    // no hits, so it gets the "not found" warning.
    const auto candidates = MarkerCandidates(director, nullptr);
    const auto [count, start] = FindMarker(candidates, markerClipName);
    if (count > 1)
        Console::LogWarning(
            fmt::format("There are multiple {0} tracks & clips {1} to jump to ???", count, markerClipName));
    else if (count == 0)
        Console::LogWarning("Clip " + markerClipName + " not found ???");
    director.SetTime(start);
    director.Evaluate();
}

TrackAsset* GetOutputTrack(Director& director, const std::string& trackName) {
    if (!director.Asset()) {
        Console::LogWarning("Director has no timeline asset ???");
        return nullptr;
    }
    // The first track of that name wins, muted or not. MuteTrack relies on this: a lookup that
    // skipped muted tracks could never unmute one.
    for (TrackAsset* track : director.Asset()->GetOutputTracks())
        if (track->Name() == trackName) return track;
    return nullptr;
}

Engine::Timeline::GroupTrack* GetGroupTrack(Director& director, const std::string& groupName) {
    if (!director.Asset()) {
        Console::LogWarning("Director has no timeline asset ???");
        return nullptr;
    }
    // Only root tracks are searched, so a group nested inside another is not found. A track with
    // the same name that is not a group is passed over.
    for (TrackAsset* track : director.Asset()->GetRootTracks())
        if (track->Name() == groupName)
            if (auto* group = dynamic_cast<Engine::Timeline::GroupTrack*>(track)) return group;
    return nullptr;
}

void Bind(Director& director, int trackIndex, Engine::Object* object) {
    if (!director.Asset()) {
        Console::LogError(fmt::format("Can't load timeline {0}", director.ToString()));
        return;
    }
    const auto outputs = director.Asset()->Outputs();
    // Indices count outputs from 0: with three outputs, 0 to 2 bind, while -1 and 3 are only
    // logged.
    if (trackIndex >= 0 && static_cast<std::size_t>(trackIndex) < outputs.size()) {
        director.SetGenericBinding(outputs[static_cast<std::size_t>(trackIndex)].SourceObject, object);
        return;
    }
    Console::Log(fmt::format("Can't get output track at {0} since there are only {1} tracks", trackIndex,
                             outputs.size()));
}

void Bind(Director& director, const std::string& trackName, Engine::Object* object) {
    if (!director.Asset()) {
        Console::LogWarning("Director has no timeline asset ???");
        return;
    }
    // Binds the first output of that name and stops there.
    for (const auto& output : director.Asset()->Outputs())
        if (output.StreamName == trackName) {
            director.SetGenericBinding(output.SourceObject, object);
            return;
        }
    Console::LogError("Track " + trackName + " not found..");
}

void Bind(Director& director, const std::map<std::string, Engine::Object*>& objects) {
    if (!director.Asset()) return;
    for (const auto& output : director.Asset()->Outputs()) {
        // Goes through the outputs, not the map, so two outputs with one name both get the object.
        // Names that match no output are ignored without a message.
        const auto found = objects.find(output.StreamName);
        if (found != objects.end()) director.SetGenericBinding(output.SourceObject, found->second);
    }
}

void Bind(Director& director, const std::vector<int>& indices, const std::vector<Engine::Object*>& objects) {
    // Checked before anything is bound, so lists of different length change nothing.
    if (indices.size() != objects.size()) {
        Console::LogError("Input data error, can't bind..");
        return;
    }
    if (!director.Asset()) return;
    const auto outputs = director.Asset()->Outputs();
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const int index = indices[k];
        if (index >= 0 && static_cast<std::size_t>(index) < outputs.size()) {
            director.SetGenericBinding(outputs[static_cast<std::size_t>(index)].SourceObject, objects[k]);
            continue;
        }
        // A bad index is logged and skipped; the remaining pairs are still bound.
        Console::Log(fmt::format("Can't get output track at {0} since there are only {1} tracks", index,
                                 outputs.size()));
    }
}

void MuteTrack(Director& director, const std::string& trackName, bool muteOrUnmute) {
    TrackAsset* track = GetOutputTrack(director, trackName);
    if (track == nullptr) {
        Console::LogError("Can't find track " + trackName);
        return;
    }
    track->SetMuted(muteOrUnmute);
}

void MuteTrack(Director& director, int trackIndex, bool muteOrUnmute) {
    if (!director.Asset()) {
        Console::LogWarning("Director has no timeline asset ???");
        return;
    }
    // The index counts output tracks, muted ones included, so muting one does not shift the
    // others.
    const auto tracks = director.Asset()->GetOutputTracks();
    if (trackIndex >= 0 && static_cast<std::size_t>(trackIndex) < tracks.size()) {
        TrackAsset* track = tracks[static_cast<std::size_t>(trackIndex)];
        if (track == nullptr) {
            Console::LogError(fmt::format("Can't find track {0}", trackIndex));
            return;
        }
        track->SetMuted(muteOrUnmute);
        return;
    }
    Console::LogError(fmt::format("Can't get track index {0}", trackIndex));
}

void MuteGroup(Director& director, const std::string& groupName, bool muteOrUnmute) {
    Engine::Timeline::GroupTrack* group = GetGroupTrack(director, groupName);
    if (group == nullptr) {
        Console::LogError("Can't find group track " + groupName);
        return;
    }
    // The flag is written to each child track as well as to the group, so unmuting the group also
    // unmutes children that were muted one by one.
    for (TrackAsset* child : group->GetChildTracks()) child->SetMuted(muteOrUnmute);
    group->SetMuted(muteOrUnmute);
}

void SetUITextCounter(Director& director, const std::string& trackName, int start, int end,
                      const std::string& format) {
    auto* clip = FirstClipOf<UITextCounterTrack, UITextCounterClip>(director, trackName, "counter");
    if (clip == nullptr) return;
    // Changes the template of the track's first clip; later clips keep their values. The counter
    // works in floats, which hold whole numbers exactly up to 16777216.
    clip->Template.format = format;
    clip->Template.startValue = static_cast<float>(start);
    clip->Template.endValue = static_cast<float>(end);
}

void SetSlider(Director& director, const std::string& trackName, float start, float end) {
    auto* clip = FirstClipOf<SliderTrack, SliderClip>(director, trackName, "slider");
    if (clip == nullptr) return;
    clip->Template.SetStartValue(start);
    clip->Template.SetEndValue(end);
}

void AddOnceCompleteListener(Director& director, std::function<void()> callback) {
    auto& map = OnCompleteCallback();
    const int key = director.InstanceId();
    const auto found = map.find(key);
    // A player already in the map only gets one more callback. Three callbacks added before a stop
    // thus share one stop handler and run in the order they were added.
    if (found != map.end()) {
        found->second.callbacks.push_back(std::move(callback));
        return;
    }
    WaitingListeners waiting;
    waiting.callbacks.push_back(std::move(callback));
    waiting.stopped = director.Stopped().Add([](Director& player) { OnDirectorStopped(player); });
    // Captures the key by value and not the player, which is being destroyed when this runs. The
    // waiting callbacks are dropped without being called.
    waiting.destroyed = director.AddDestroyCallback([key] { OnCompleteCallback().erase(key); });
    map.emplace(key, std::move(waiting));
}

std::size_t WaitingDirectorCount() {
    // Counts players, not callbacks: two callbacks waiting on one player count as 1.
    return OnCompleteCallback().size();
}

}  // namespace Tarnwell::Scripts::Utilities::DirectorExtensions
