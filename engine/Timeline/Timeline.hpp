#pragma once
// The timeline module in one include: timelines authored in code, their
// tracks, clips and markers, and the director that plays them.

// DirectorSystem: moves the playing directors each frame
#include "engine/Timeline/DirectorSystem.hpp"
// FrameData: what a behaviour is told about an evaluation
#include "engine/Timeline/FrameData.hpp"
// Marker: a named point in time on a track
#include "engine/Timeline/Marker.hpp"
// Playable: a node of a playable graph, by handle
#include "engine/Timeline/Playable.hpp"
// PlayableAsset: what a clip plays
#include "engine/Timeline/PlayableAsset.hpp"
// PlayableBehaviour: the behaviour of clip and mixer nodes
#include "engine/Timeline/PlayableBehaviour.hpp"
// PlayableDirector: the component that plays a timeline
#include "engine/Timeline/PlayableDirector.hpp"
// PlayableGraph: the graph a director builds to play
#include "engine/Timeline/PlayableGraph.hpp"
// TimelineAsset: root tracks, groups and markers
#include "engine/Timeline/TimelineAsset.hpp"
// TimelineClip: a time range on a track and its asset
#include "engine/Timeline/TimelineClip.hpp"
// TrackAsset, GroupTrack, MarkerTrack: the tracks
#include "engine/Timeline/TrackAsset.hpp"
