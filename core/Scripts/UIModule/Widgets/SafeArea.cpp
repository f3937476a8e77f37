/*
 * Turns the display's safe rectangle into anchor fractions of the screen. Awake finds the panel,
 * Refresh compares rectangles on each update, and ApplySafeArea touches the anchors after a
 * change.
 */
#include "core/Scripts/UIModule/Widgets/SafeArea.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Render/Display.hpp"

namespace Tarnwell::Scripts::UIModule {

using Engine::Render::Display;

void SafeArea::Awake() {
    panel_ = GetComponent<Engine::RectTransform>();
    if (!panel_) {
        Engine::Console::LogError("Cannot apply safe area - no RectTransform found on " + Name());
        // Without a panel the whole object goes, not just this component.
        Engine::Object::Destroy(GetGameObject());
        return;
    }
    Refresh();
}

void SafeArea::Refresh() {
    if (!panel_) return;
    const Engine::Render::RectF area = Display::SafeArea();
    if (area.X == lastSafeArea_.X && area.Y == lastSafeArea_.Y && area.W == lastSafeArea_.W &&
        area.H == lastSafeArea_.H)
        return;
    ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Engine::Render::RectF area) {
    // Stored before the conform flags below widen the parameter, so Refresh compares one raw
    // display area with another.
    lastSafeArea_ = area;
    const auto width = static_cast<float>(Display::Width());
    const auto height = static_cast<float>(Display::Height());
    if (width <= 0.0f || height <= 0.0f) return;
    if (!conformX) {
        area.X = 0.0f;
        area.W = width;
    }
    if (!conformY) {
        area.Y = 0.0f;
        area.H = height;
    }
    // On a 1000 by 2000 screen, an area with Y 100 and H 1800 gives vertical anchors 0.05 and
    // 0.95.
    panel_->SetAnchorMin({area.X / width, area.Y / height});
    panel_->SetAnchorMax({(area.X + area.W) / width, (area.Y + area.H) / height});
}

void SafeArea::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(panel_);
}

}  // namespace Tarnwell::Scripts::UIModule
