#pragma once
// A group of UI objects faded, locked or let through together. The values
// apply to the object and everything below it, combined with the groups
// above: alphas multiply, and one group that is not interactable or does not
// block raycasts turns that off for its whole subtree, unless a group lower
// down ignores its parent groups (then the chain starts again there).
//
// Alpha multiplies every graphic's colour when drawn. A group that does not
// block raycasts lets pointer events through its graphics to whatever lies
// below (a hidden screen). Selectables under a non-interactable group ignore
// the pointer and show their disabled colours.
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

class CanvasGroup : public UIBehaviour {
public:
    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
    }

    // 0 to 1 (clamped).
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The combined values for an object: its own enabled groups and those of its ancestors.
    struct Effect {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };
    static Effect EffectOn(const Transform* transform);
    // Folds the groups of one object into an effect gathered above it.
    static void Apply(const GameObject* gameObject, Effect& effect);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine::UI
