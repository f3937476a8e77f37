#pragma once
// Where flying reward items land: the target set in the view template, else
// the component's own transform (kept as the target from then on).
#include "engine/Scene/Component.hpp"
#include "engine/Scene/Transform.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

class SkerrinFlyingAnimationView : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> targetFlyingAnimation;

    Engine::Transform* TargetFlyingAnimation();

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        Component::VisitReferences(visit);
        visit(targetFlyingAnimation);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
