/*
 * Runs the hand through an endless out-and-back tween, whose return point is read from the hand
 * once per OnEnable and reused by later PlayTutorial calls.
 */
#include "game/Controller/Tutorial.hpp"

#include "engine/Tween/TransformTweens.hpp"

namespace Velmora::Tappel::Controller {

void Tutorial::OnEnable() {
    if (!hand) return;
    posHand_ = hand->Position();
    PlayTutorial();
}

void Tutorial::PlayTutorial() {
    if (!hand) return;
    // Killing the previous sequence first keeps two endless loops from moving the same hand.
    handMove_.Kill();
    const Engine::Vector3 away = GetTransform()->Position() + MoveOffset;
    handMove_ = Engine::Tween::Sequence()
                    .Append(Engine::Tween::DOMove(hand.Get(), away, TimeMove))
                    .Append(Engine::Tween::DOMove(hand.Get(), posHand_, TimeMove))
                    .SetLoops(-1, Engine::Tween::LoopType::Restart);
}

void Tutorial::CancelTutorial() {
    handMove_.Kill();
}

void Tutorial::OnDisable() {
    handMove_.Kill();
    // The next OnEnable reads this position as its return point.
    if (hand) hand->SetPosition(GetTransform()->Position());
}

void Tutorial::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(hand);
}

}  // namespace Velmora::Tappel::Controller
