#pragma once
// Drives a timeline player from the frame loop: in manual time update it moves
// the player by the frame delta times its own time scale and evaluates it;
// every frame it hands the player's time to the OnUpdate callbacks (also for
// a player that moves by itself, which is how DirectorExtensions watches the
// end of a range). DirectorExtensions adds it to a player's object on demand.
//
//     auto* helper = directorObject->GetOrAddComponent<DirectorHelper>();
//     auto token = helper->AddOnUpdate([](double time) { ... });
//     helper->RemoveOnUpdate(token);
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Scene/GameObject.hpp"
#include "engine/Timeline/PlayableDirector.hpp"

namespace Tarnwell::Scripts::Utilities {

class DirectorHelper : public Engine::Component {
public:
    using UpdateCallback = std::function<void(double)>;
    using CallbackToken = std::uint64_t;

    // The OnUpdate event: adding also lists the callback in RegisteredActions,
    // removing takes it out of both.
    CallbackToken AddOnUpdate(UpdateCallback callback);
    void RemoveOnUpdate(CallbackToken token);
    // The callbacks added through AddOnUpdate, in the order added.
    const std::vector<CallbackToken>& RegisteredActions() const { return registeredActions_; }

    float TimeScale() const { return timeScale_; }
    // A scale other than 1 (beyond 0.001) switches the player to manual time
    // update; going back to 1 does not switch back.
    void SetTimeScale(float value);
    double StartTime() const { return startTime_; }
    void SetStartTime(double value) { startTime_ = value; }
    double EndTime() const { return endTime_; }
    void SetEndTime(double value) { endTime_ = value; }
    Engine::Timeline::PlayableDirector* Director() const { return director_.Get(); }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Entry {
        CallbackToken Token;
        std::shared_ptr<UpdateCallback> Callback;
    };

    Engine::Ref<Engine::Timeline::PlayableDirector> director_;
    std::vector<Entry> onUpdate_;
    std::vector<CallbackToken> registeredActions_;
    float timeScale_ = 1.0f;
    double startTime_ = 0.0;
    double endTime_ = 0.0;
    CallbackToken nextToken_ = 1;
};

}  // namespace Tarnwell::Scripts::Utilities
