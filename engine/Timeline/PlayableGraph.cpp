/*
 * Builds a mixer node for each output track with its clips' nodes as inputs, then turns a time
 * into play, process and pause calls on their behaviours. Those calls may pause or stop the
 * director, so Run catches what they throw and tells the caller whether its pass may go on.
 * PauseAll and Destroy raise generation_, which ends a pass that started under the older value. A
 * graph is built, started, evaluated and paused as often as needed, then destroyed; the destructor
 * makes no behaviour calls.
 */
#include "engine/Timeline/PlayableGraph.hpp"

#include <algorithm>
#include <exception>

#include "engine/Console/Console.hpp"
#include "engine/Timeline/PlayableDirector.hpp"
#include "engine/Timeline/TimelineAsset.hpp"

namespace Engine::Timeline {

PlayableGraph::~PlayableGraph() = default;

GameObject* PlayableGraph::GetOwner() const {
    return director_ ? director_->GetGameObject() : nullptr;
}

Playable PlayableGraph::CreatePlayable(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount) {
    auto node = std::make_shared<Detail::PlayableNode>();
    node->Graph = this;
    node->Behaviour = std::move(behaviour);
    node->Inputs.resize(inputCount > 0 ? static_cast<std::size_t>(inputCount) : 0);
    // This is the owning reference: the returned handle is weak, so without it the node would die
    // on return. Creation order is also the order of the OnGraphStart and OnGraphStop calls.
    nodes_.push_back(node);
    return Handle(node);
}

Playable PlayableGraph::GetTrackMixer(const TrackAsset* track) const {
    for (const auto& entry : tracks_)
        if (entry.Track == track) return Handle(entry.Mixer);
    return {};
}

std::shared_ptr<Detail::PlayableNode> PlayableGraph::NodeOf(const Playable& playable) const {
    auto node = playable.Lock();
    // Refuses nodes of another graph as well as expired handles, so Build replaces both with a
    // plain node.
    return node && node->Graph == this ? node : nullptr;
}

// Makes no OnGraphStart calls; the director stores the graph first and then calls StartGraph.
std::shared_ptr<PlayableGraph> PlayableGraph::Build(PlayableDirector& director,
                                                    std::shared_ptr<TimelineAsset> asset) {
    std::shared_ptr<PlayableGraph> graph(new PlayableGraph(&director));
    graph->asset_ = std::move(asset);
    GameObject* owner = director.GetGameObject();
    const double duration = graph->asset_->Duration();
    for (TrackAsset* track : graph->asset_->GetOutputTracks()) {
        const std::vector<TimelineClip*> clips = track->GetClips();
        const int count = static_cast<int>(clips.size());
        // The mixer first: a track may prepare its clips for their nodes.
        Playable mixer;
        try {
            mixer = track->CreateTrackMixer(*graph, owner, count);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "TrackAsset.CreateTrackMixer");
        }
        auto mixerNode = graph->NodeOf(mixer);
        // A mixer that failed or belongs elsewhere is replaced by a node without behaviour, so the
        // track's clips still play.
        if (!mixerNode) mixerNode = graph->NodeOf(Playable::Create(*graph, count));
        // The clip loop below writes inputs by clip index, so there must be at least count of
        // them. Extra inputs made by the track are kept.
        if (static_cast<int>(mixerNode->Inputs.size()) < count)
            mixerNode->Inputs.resize(static_cast<std::size_t>(count));
        mixerNode->Duration = duration;

        TrackEntry entry{track, mixerNode, {}};
        for (int i = 0; i < count; ++i) {
            TimelineClip* clip = clips[static_cast<std::size_t>(i)];
            Playable playable;
            if (clip->Asset()) {
                try {
                    playable = clip->Asset()->CreatePlayable(*graph, owner);
                } catch (...) {
                    Console::LogUnhandled(std::current_exception(), "PlayableAsset.CreatePlayable");
                }
            }
            auto clipNode = graph->NodeOf(playable);
            // A clip without a usable node still gets an empty one, so input i stays matched to
            // clip i.
            if (!clipNode) clipNode = graph->NodeOf(Playable::Create(*graph));
            clipNode->Duration = clip->Duration();
            mixerNode->Inputs[static_cast<std::size_t>(i)] = {clipNode, 0.0f};
            entry.Clips.push_back({clip, clipNode});
        }
        graph->tracks_.push_back(std::move(entry));
    }
    return graph;
}

// Returns whether the caller's pass may continue. An exception does not end it, but a pause or
// teardown does: a pass begun at generation 3 finds 4 after a behaviour pauses the director, and
// gets false.
template <class Call>
bool PlayableGraph::Run(const std::shared_ptr<Detail::PlayableNode>& node, std::uint64_t generation,
                        const char* what, Call&& call) {
    if (node->Behaviour) {
        try {
            call(*node->Behaviour, Handle(node));
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), what);
        }
    }
    return !destroyed_ && generation == generation_;
}

void PlayableGraph::StartGraph() {
    const std::uint64_t generation = generation_;
    // Fixed up front, so nodes created by an OnGraphStart call are not visited by this loop.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a node created during the call can make nodes_ reallocate.
        const auto node = nodes_[i];
        if (!Run(node, generation, "PlayableBehaviour.OnGraphStart",
                 [](PlayableBehaviour& b, Playable p) { b.OnGraphStart(p); }))
            return;
    }
}

bool PlayableGraph::Evaluate(double time, FrameData frame) {
    if (destroyed_) return false;
    frame.FrameId = frames_++;
    const std::uint64_t generation = generation_;
    std::vector<char> active;
    for (TrackEntry& entry : tracks_) {
        const bool muted = entry.Track->IsMutedInHierarchy();
        Detail::PlayableNode& mixer = *entry.Mixer;
        const std::size_t clipCount = entry.Clips.size();
        active.assign(clipCount, 0);
        // All weights of the track are set before its first call, so behaviours see the weights of
        // this evaluation and not a mix with the previous one.
        for (std::size_t i = 0; i < clipCount; ++i) {
            active[i] = !muted && entry.Clips[i].Clip->Contains(time);
            if (i < mixer.Inputs.size()) mixer.Inputs[i].Weight = active[i] ? 1.0f : 0.0f;
        }

        // Clips that ended (or were muted) pause before new ones play.
        FrameData paused = frame;
        paused.Weight = 0.0f;
        for (std::size_t i = 0; i < clipCount; ++i) {
            const auto& clip = entry.Clips[i];
            if (active[i] || !clip.Node->Playing) continue;
            // For a clip starting at 2 with duration 3, a time of 7 is stored as 3 and a time of 1
            // as 0, so the pause call sees a time within the clip.
            clip.Node->Time = std::clamp(time - clip.Clip->Start(), 0.0, clip.Clip->Duration());
            // Cleared before the call, so a Pause or Stop made inside it does not pause this node
            // a second time.
            clip.Node->Playing = false;
            if (!Run(clip.Node, generation, "PlayableBehaviour.OnBehaviourPause",
                     [&](PlayableBehaviour& b, Playable p) { b.OnBehaviourPause(p, paused); }))
                return false;
        }
        // A muted track goes no further than this; its mixer is paused once and plays again on the
        // first evaluation after unmuting.
        if (muted) {
            if (mixer.Playing) {
                mixer.Playing = false;
                if (!Run(entry.Mixer, generation, "PlayableBehaviour.OnBehaviourPause",
                         [&](PlayableBehaviour& b, Playable p) { b.OnBehaviourPause(p, paused); }))
                    return false;
            }
            continue;
        }

        FrameData playing = frame;
        playing.Weight = 1.0f;
        for (std::size_t i = 0; i < clipCount; ++i) {
            if (!active[i]) continue;
            const auto& clip = entry.Clips[i];
            clip.Node->Time = time - clip.Clip->Start();
            // Read again on each evaluation, so a clip length changed after Build reaches the
            // node.
            clip.Node->Duration = clip.Clip->Duration();
            // Only the change to playing raises OnBehaviourPlay. PauseAll clears the flag, so a
            // clip still active after a resume gets the call again.
            if (!clip.Node->Playing) {
                clip.Node->Playing = true;
                if (!Run(clip.Node, generation, "PlayableBehaviour.OnBehaviourPlay",
                         [&](PlayableBehaviour& b, Playable p) { b.OnBehaviourPlay(p, playing); }))
                    return false;
            }
            if (!Run(clip.Node, generation, "PlayableBehaviour.ProcessFrame",
                     [&](PlayableBehaviour& b, Playable p) {
                         // The binding is looked up for each call, so a change made by an earlier
                         // behaviour already applies here.
                         b.ProcessFrame(p, playing, director_->GetGenericBinding(entry.Track));
                     }))
                return false;
        }

        mixer.Time = time;
        mixer.Duration = asset_->Duration();
        if (!mixer.Playing) {
            mixer.Playing = true;
            if (!Run(entry.Mixer, generation, "PlayableBehaviour.OnBehaviourPlay",
                     [&](PlayableBehaviour& b, Playable p) { b.OnBehaviourPlay(p, playing); }))
                return false;
        }
        if (!Run(entry.Mixer, generation, "PlayableBehaviour.ProcessFrame",
                 [&](PlayableBehaviour& b, Playable p) {
                     b.ProcessFrame(p, playing, director_->GetGenericBinding(entry.Track));
                 }))
            return false;
    }
    return true;
}

void PlayableGraph::PauseAll() {
    // Raised before any pause call, so an Evaluate further up the stack stops after its current
    // behaviour returns and starts no more nodes.
    ++generation_;
    FrameData frame;
    frame.Weight = 0.0f;
    frame.FrameId = frames_;
    const auto pause = [&frame](PlayableBehaviour& b, Playable p) { b.OnBehaviourPause(p, frame); };
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
        const TrackEntry& entry = tracks_[t];
        for (const auto& clip : entry.Clips) {
            if (!clip.Node->Playing) continue;
            clip.Node->Playing = false;
            // The result is ignored: the remaining playing nodes must still be paused whatever
            // this call did.
            Run(clip.Node, generation_, "PlayableBehaviour.OnBehaviourPause", pause);
        }
        if (entry.Mixer->Playing) {
            entry.Mixer->Playing = false;
            Run(entry.Mixer, generation_, "PlayableBehaviour.OnBehaviourPause", pause);
        }
    }
}

void PlayableGraph::Destroy() {
    if (destroyed_) return;
    // Runs while destroyed_ is still false, which puts the pause calls ahead of every OnGraphStop.
    PauseAll();
    // Set before the OnGraphStop calls, so an Evaluate on this graph made from one of them returns
    // false at once.
    destroyed_ = true;
    ++generation_;
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto node = nodes_[i];
        // Run returns false here each time because destroyed_ is set; the loop ignores that, so
        // every counted node is still told.
        Run(node, generation_, "PlayableBehaviour.OnGraphStop",
            [](PlayableBehaviour& b, Playable p) { b.OnGraphStop(p); });
    }
}

}  // namespace Engine::Timeline
