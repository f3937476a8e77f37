/*
 * Computes the clip rectangle from the rect transform on each call, storing nothing.
 */
#include "engine/UI/RectMask2D.hpp"

#include "engine/UI/RectTransformUtility.hpp"

namespace Engine::UI {

Engine::Rect RectMask2D::ScreenClip() const {
    return RectTransformUtility::ScreenBounds(GetRectTransform());
}

}  // namespace Engine::UI
