/*
 * Reaches the rect transform through the component's plain transform, answering null without one.
 */
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

RectTransform* UIBehaviour::GetRectTransform() const {
    Transform* transform = GetTransform();
    return transform ? transform->AsRectTransform() : nullptr;
}

}  // namespace Engine::UI
