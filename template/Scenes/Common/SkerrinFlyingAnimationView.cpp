/*
 * Fills an empty target on the first lookup, so the component's own transform then stays the
 * landing point.
 */
#include "template/Scenes/Common/SkerrinFlyingAnimationView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

Engine::Transform* SkerrinFlyingAnimationView::TargetFlyingAnimation() {
    if (!targetFlyingAnimation) targetFlyingAnimation = Engine::Ref<Engine::Transform>(GetTransform());
    return targetFlyingAnimation.Get();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
