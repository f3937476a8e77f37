/*
 * Builds a holder's views by cloning the item template under the container, and reaches the clone
 * afterwards through a reference that can turn null.
 */
#include "engine/UI/Recycling/ViewsHolder.hpp"

#include "engine/UI/Recycling/RecyclingViewException.hpp"

namespace Engine::UI {

GameObject* ViewsHolder::RootObject() const {
    RectTransform* root = root_.Get();
    return root ? root->GetGameObject() : nullptr;
}

void ViewsHolder::Init(const RectTransform* itemTemplate, RectTransform* container, int itemIndex,
                       bool activateRoot, bool callCollectViews) {
    if (!itemTemplate) throw ArgumentNullException("The item template is not set.");
    if (!container) throw ArgumentNullException("The content container is not set.");
    GameObject* clone = Object::Instantiate(itemTemplate->GetGameObject(), container);
    auto* root = clone->GetComponent<RectTransform>();
    if (!root) {
        // The clone already sits under the container, so it is destroyed before the throw;
        // otherwise it would stay there without a holder.
        Object::Destroy(clone);
        throw RecyclingViewException("The item template '" + itemTemplate->Name() +
                                     "' has no rect transform.");
    }
    root_ = root;
    itemIndex_ = itemIndex;
    if (activateRoot) clone->SetActive(true);
    // Runs last, so an override can already use Root() and ItemIndex().
    if (callCollectViews) CollectViews();
}

}  // namespace Engine::UI
