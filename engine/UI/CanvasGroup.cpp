/*
 * Folds the canvas groups from the top of the hierarchy down to an object into one effect.
 */
#include "engine/UI/CanvasGroup.hpp"

#include <vector>

#include "engine/Math/Mathf.hpp"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

void CanvasGroup::Apply(const GameObject* gameObject, Effect& effect) {
    for (CanvasGroup* group : Detail::EnabledComponents<CanvasGroup>(gameObject)) {
        // Discards what the ancestors gave: under a group of alpha 0.5, one of 0.8 yields 0.4, or
        // 0.8 when it ignores its parents.
        if (group->ignoreParentGroups_) effect = Effect{};
        effect.Alpha *= group->alpha_;
        effect.Interactable = effect.Interactable && group->interactable_;
        effect.BlocksRaycasts = effect.BlocksRaycasts && group->blocksRaycasts_;
    }
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Transform* transform) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = transform; t; t = t->Parent()) chain.push_back(t->GetGameObject());
    Effect effect;
    // The chain was gathered upwards, so it is walked in reverse; a reset must drop only values
    // from above.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Apply(*it, effect);
    return effect;
}

}  // namespace Engine::UI
