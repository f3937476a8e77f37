/*
 * Answers which graphics lie under a screen point by walking the UI draw list backwards, so the
 * last drawn comes first. Raycast and RaycastGraphics share that walk and differ only in what they
 * return. Enabling puts the raycaster in the input registry; disabling or destroying it takes it
 * out.
 */
#include "engine/UI/GraphicRaycaster.hpp"

#include "engine/UI/Canvas.hpp"
#include "engine/UI/Graphic.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "engine/UI/UISystem.hpp"

namespace Engine::UI {

namespace {
struct Hit {
    Graphic* Target;
    int Rank;
};

std::vector<Hit> HitsAt(const GraphicRaycaster* raycaster, Vector2 point) {
    std::vector<Hit> hits;
    const std::vector<CanvasDrawItem> items = UISystem::Main().CollectDrawList();
    // The index is signed so that the loop can run down past zero and the rank can be negated.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const CanvasDrawItem& item = items[static_cast<std::size_t>(i)];
        if (item.Raycaster != raycaster || !item.BlocksRaycasts) continue;
        Graphic* graphic = item.Target;
        if (!graphic->RaycastTarget()) continue;
        if (item.Clipped && !item.Clip.Contains(point)) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->GetRectTransform(), point)) continue;
        // Asked last, so overrides only see points already inside both the clip and the rectangle.
        if (!graphic->IsRaycastLocationValid(point)) continue;
        // The index counts over the whole list, not just this raycaster's items. Item 7, drawn
        // over item 3, ranks -7 against -3: lower is nearer the viewer.
        hits.push_back({graphic, -i});
    }
    return hits;
}
}  // namespace

void GraphicRaycaster::AddRequiredComponents(GameObject& gameObject) {
    gameObject.GetOrAddComponent<Canvas>();
}

GraphicRaycaster::~GraphicRaycaster() {
    // Keeps the registry from holding a dead pointer. It may follow an OnDisable that already
    // removed this raycaster.
    Input::RaycasterRegistry::Remove(this);
}

void GraphicRaycaster::Raycast(const Input::PointerEventData& eventData,
                               std::vector<Input::RaycastResult>& results) {
    if (!IsActive()) return;
    for (const Hit& hit : HitsAt(this, eventData.Position)) {
        Input::RaycastResult result;
        result.Target = hit.Target->GetGameObject();
        result.Module = this;
        result.SortingRank = hit.Rank;
        // Equal for all UI hits, so only the rank tells them apart. Results are appended; entries
        // from other raycasters stay.
        result.Distance = 0.0f;
        result.WorldPosition = {eventData.Position.X, eventData.Position.Y,
                                hit.Target->GetTransform()->Position().Z};
        results.push_back(result);
    }
}

std::vector<Graphic*> GraphicRaycaster::RaycastGraphics(Vector2 screenPoint) {
    std::vector<Graphic*> graphics;
    if (!IsActive()) return graphics;
    for (const Hit& hit : HitsAt(this, screenPoint)) graphics.push_back(hit.Target);
    return graphics;
}

void GraphicRaycaster::OnEnable() {
    Input::RaycasterRegistry::Add(this);
}

void GraphicRaycaster::OnDisable() {
    Input::RaycasterRegistry::Remove(this);
}

}  // namespace Engine::UI
