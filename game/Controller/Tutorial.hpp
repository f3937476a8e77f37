#pragma once
// A looping hand animation: while the component is enabled its hand moves,
// in TimeMove seconds each way, from where it stood to two units below this
// object and back, over and over. Disabled, the hand stops where it is and is
// put at this object's position, where the next loop then starts.
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Tween/Sequence.hpp"

namespace Velmora::Tappel::Controller {

class Tutorial : public Engine::Component {
public:
    static constexpr float TimeMove = 1.0f;
    // Where the hand goes on each loop, from this object's world position.
    static constexpr Engine::Vector3 MoveOffset{0.0f, -2.0f, 0.0f};

    // The object that moves; set on the object.
    Engine::Ref<Engine::Transform> hand;

    Tutorial() = default;
    // Copies the hand; the copy's loop is its own.
    Tutorial(const Tutorial& other) : Component(other), hand(other.hand) {}

    // Starts the loop from the hand's current place.
    void PlayTutorial();
    // Stops the loop where it is.
    void CancelTutorial();

    bool IsPlaying() const { return handMove_.IsActive(); }
    Engine::Vector3 PosHand() const { return posHand_; }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween::SequenceHandle handMove_;
    Engine::Vector3 posHand_;
};

}  // namespace Velmora::Tappel::Controller
