/*
 * Keeps a root canvas fitted to the display and registers canvases with the UI system while they
 * are enabled. Enabling a canvas or changing its manual factor while active leads to
 * UpdateRootRect, which picks a factor and rewrites the rect transform; nested canvases leave it
 * untouched.
 */
#include "engine/UI/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Render/Display.hpp"
#include "engine/UI/CanvasScaler.hpp"
#include "engine/UI/Layout/LayoutRebuilder.hpp"
#include "engine/UI/UISystem.hpp"

namespace Engine::UI {

void Canvas::SetScaleFactor(float factor) {
    // A NaN passes through std::max here; UpdateRootRect later replaces it with 1.
    manualScaleFactor_ = std::max(factor, 0.0001f);
    if (IsActive()) UpdateRootRect();
}

bool Canvas::IsRootCanvas() const {
    const Transform* transform = GetTransform();
    return !transform || !GetComponentInParent<Canvas>(transform->Parent());
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on to the top of the hierarchy instead of stopping at the first hit, so the last canvas
    // found is the topmost.
    for (const Transform* t = GetTransform() ? GetTransform()->Parent() : nullptr; t; t = t->Parent())
        if (Canvas* above = Detail::FirstEnabledComponent<Canvas>(t->GetGameObject())) root = above;
    return root;
}

void Canvas::UpdateRootRect() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRootCanvas()) return;
    const float width = static_cast<float>(Render::Display::Width());
    const float height = static_cast<float>(Render::Display::Height());
    float factor = manualScaleFactor_;
    if (const auto* scaler = Detail::FirstEnabledComponent<CanvasScaler>(GetGameObject()))
        factor = scaler->ComputeScaleFactor({width, height});
    // A scaler in constant pixel mode returns its factor unchecked, and the size below is divided
    // by it.
    if (!std::isfinite(factor) || factor <= 0.0f) factor = 1.0f;
    scaleFactor_ = factor;

    if (rect->AnchorMin() != Vector2::Zero()) rect->SetAnchorMin(Vector2::Zero());
    if (rect->AnchorMax() != Vector2::Zero()) rect->SetAnchorMax(Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetLocalRotation(Quaternion::Identity());
    rect->SetLocalScale({factor, factor, 1.0f});
    // On a 1080 x 1920 display with factor 2 the size is 540 x 960 units, which the scale of 2
    // brings back to the full screen.
    rect->SetSizeDelta({width / factor, height / factor});
    const Vector3 centre(width * 0.5f, height * 0.5f, 0.0f);
    if (rect->Position() != centre) rect->SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
    // Canvases are fitted first so that the layout rebuild works from their new sizes.
    UISystem::Main().UpdateCanvases();
    LayoutRebuilder::RebuildPending();
}

Canvas::~Canvas() {
    // Repeats the removal in OnDisable, so RemoveCanvas has to accept a canvas that is already
    // gone.
    UISystem::Main().RemoveCanvas(this);
}

void Canvas::OnEnable() {
    UISystem::Main().AddCanvas(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    UISystem::Main().RemoveCanvas(this);
}

}  // namespace Engine::UI
