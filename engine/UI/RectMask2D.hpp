#pragma once
// Clips what is drawn under its object to its rectangle (the screen-aligned
// bounds of its world corners), and keeps pointer raycasts from hitting the
// parts clipped away. Masks nest: the clip is the overlap of all of them.
// A scroll view puts one on its viewport.
#include "engine/Math/Rect.hpp"
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

class RectMask2D : public UIBehaviour {
public:
    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
    }

    // The clip rectangle in screen pixels (y up).
    Engine::Rect ScreenClip() const;
};

}  // namespace Engine::UI
