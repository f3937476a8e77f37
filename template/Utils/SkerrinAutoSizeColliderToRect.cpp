#include "template/Utils/SkerrinAutoSizeColliderToRect.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

void SkerrinAutoSizeColliderToRect::AutoSize() {
    auto* collider = GetComponent<Engine::BoxCollider2D>();
    auto* rect = GetComponent<Engine::RectTransform>();
    // Both come with the component; one removed later is skipped.
    if (collider == nullptr || rect == nullptr) return;
    const Engine::Rect area = rect->GetRect();
    collider->SetSize({area.Width, area.Height});
}

}  // namespace Velmora::Skerrin::Skerrin::Utils
