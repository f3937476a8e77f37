#pragma once
// Driving timeline players from code: reset, play from a time, play a range
// and pause or stop at its end, play at a time scale, start at or jump to a
// named marker clip, bind scene objects to outputs, mute tracks and groups,
// set counter and slider values, and one-shot completion listeners.
//
//     using namespace Tarnwell::Scripts::Utilities;
//     DirectorExtensions::Play(*director, 1.0, 3.0);          // pauses at 3 s
//     DirectorExtensions::JumpTo(*director, "Markers", "Outro");
//     DirectorExtensions::Bind(*director, "Score", scoreText);
//     DirectorExtensions::AddOnceCompleteListener(*director, [] { ... });
//
// Messages go to the engine console; none stops the caller.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Timeline/DirectorHelper.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Timeline/PlayableDirector.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::Utilities::DirectorExtensions {

// The default counter format.
inline constexpr const char* SELF_VALUE = "{0}";

using Director = Engine::Timeline::PlayableDirector;

// time := time, evaluate, stop.
void Reset(Director& director, double time = 0);
// time := time, stop, evaluate.
void Reset2(Director& director, double time = 0);
// time := duration, evaluate, stop.
void End(Director& director);
// time := startTime, evaluate when force, play.
void Play(Director& director, double startTime, bool force = false);
// Plays from startTime and pauses (pauseOrStop) or stops once the time reaches
// endTime. Replaces every earlier per-frame callback of the player's DirectorHelper.
void Play(Director& director, double startTime, double endTime, bool force = false, bool pauseOrStop = true);
// Switches to manual update and lets the DirectorHelper move the player at
// timeScale; startTime -1 keeps the current time. Nothing stops it at endTime.
void PlayTimeScale(Director& director, float timeScale, double startTime = -1, double endTime = -1);
// Plays from the start of the last clip named markerClipName on the unmuted
// output tracks named markerTrackName (from 0 when none matches).
void Play(Director& director, const std::string& markerTrackName, const std::string& markerClipName);
// Moves to that marker clip and evaluates, without playing or stopping.
void JumpTo(Director& director, const std::string& markerTrackName, const std::string& markerClipName);
// The same over every unmuted output track.
void JumpTo(Director& director, const std::string& markerClipName);

// The first output track of that name, or null.
Engine::Timeline::TrackAsset* GetOutputTrack(Director& director, const std::string& trackName);
// The first root track of that name that is a group, or null.
Engine::Timeline::GroupTrack* GetGroupTrack(Director& director, const std::string& groupName);

// GetOutputTrack as a T; a track of another kind is a caller error (InvalidCastException).
template <class T>
T* GetOutputTrack(Director& director, const std::string& trackName) {
    Engine::Timeline::TrackAsset* track = GetOutputTrack(director, trackName);
    if (track == nullptr) return nullptr;
    auto* typed = dynamic_cast<T*>(track);
    if (typed == nullptr) throw Engine::InvalidCastException("Track " + trackName + " is of another kind");
    return typed;
}

// The output track at trackIndex as a T; null past the last one.
template <class T>
T* GetOutputTrack(Director& director, int trackIndex) {
    if (trackIndex < 0) throw Engine::ArgumentOutOfRangeException();
    if (!director.Asset()) return nullptr;
    const auto tracks = director.Asset()->GetOutputTracks();
    if (static_cast<std::size_t>(trackIndex) >= tracks.size()) return nullptr;
    Engine::Timeline::TrackAsset* track = tracks[static_cast<std::size_t>(trackIndex)];
    if (track == nullptr) return nullptr;
    auto* typed = dynamic_cast<T*>(track);
    if (typed == nullptr)
        throw Engine::InvalidCastException("Track " + track->Name() + " is of another kind");
    return typed;
}

void Bind(Director& director, int trackIndex, Engine::Object* object);
void Bind(Director& director, const std::string& trackName, Engine::Object* object);
// Every output whose name is a key gets that key's object; the rest is left alone.
void Bind(Director& director, const std::map<std::string, Engine::Object*>& objects);
// objects[k] to the output at indices[k]; lists of different lengths bind nothing.
void Bind(Director& director, const std::vector<int>& indices, const std::vector<Engine::Object*>& objects);

void MuteTrack(Director& director, const std::string& trackName, bool muteOrUnmute);
void MuteTrack(Director& director, int trackIndex, bool muteOrUnmute);
// Mutes (or unmutes) the group's children, then the group.
void MuteGroup(Director& director, const std::string& groupName, bool muteOrUnmute);

// The first clip of the UI text-counter track of that name counts from start
// to end in format (from the next time the player builds its graph).
void SetUITextCounter(Director& director, const std::string& trackName, int start, int end,
                      const std::string& format = SELF_VALUE);
// The first clip of the slider track of that name moves from start to end.
void SetSlider(Director& director, const std::string& trackName, float start, float end);

// Runs callback once, at the player's next stop. Listeners are kept per
// player and dropped once they ran or the player is destroyed.
void AddOnceCompleteListener(Director& director, std::function<void()> callback);
// Players with listeners waiting.
std::size_t WaitingDirectorCount();

}  // namespace Tarnwell::Scripts::Utilities::DirectorExtensions
