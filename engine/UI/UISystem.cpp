/*
 * Keeps the registered canvases and world texts and turns them into renderer calls. The layout
 * phase fits the canvases before pending layouts are rebuilt; the canvas pass then flattens the
 * sorted canvases into a draw list and draws it item by item. Alpha, raycaster and clip are
 * gathered from the ancestors on the way down, so each item can be drawn without looking at its
 * parents again. Both lists hold plain pointers, so a component has to remove itself before it is
 * destroyed.
 */
#include "engine/UI/UISystem.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/UI/Canvas.hpp"
#include "engine/UI/CanvasGroup.hpp"
#include "engine/UI/GUI.hpp"
#include "engine/UI/Graphic.hpp"
#include "engine/UI/GraphicRaycaster.hpp"
#include "engine/UI/Layout/LayoutRebuilder.hpp"
#include "engine/UI/RectMask2D.hpp"
#include "engine/UI/WorldText.hpp"

namespace Engine::UI {

namespace {

// Scene position, then sibling indices from the top-level object down.
std::vector<int> HierarchyKey(const Transform* transform) {
    // Built from the leaf up, then reversed. An object with sibling index 2 under a top-level
    // object with index 1 in scene 0 collects 2, 1, 0 and ends as {0, 1, 2}. Its parent's key {0,
    // 1} is a prefix of that, so a parent compares lower than its descendants.
    std::vector<int> key;
    const Transform* top = transform;
    for (const Transform* t = transform; t; t = t->Parent()) {
        key.push_back(t->GetSiblingIndex());
        top = t;
    }
    const Scene scene = top->GetGameObject()->GetScene();
    // A scene that is not in the manager's list keeps this value, one past the last index, and
    // sorts after the listed ones.
    int sceneIndex = SceneManager::SceneCount();
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        if (SceneManager::GetSceneAt(i) == scene) sceneIndex = i;
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

// Passed down by value: what an object adds reaches its descendants but not its siblings. Clip has
// meaning only while Clipped is true.
struct WalkState {
    CanvasGroup::Effect Groups;
    GraphicRaycaster* Raycaster = nullptr;
    bool Clipped = false;
    Engine::Rect Clip;
};

Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // The inner max stops disjoint rectangles from turning inside out: x ranges 0..10 and 20..30
    // give x0 = 20 and x1 = 10, which becomes zero width at 20.
    return Engine::Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void ApplyMasks(const GameObject* gameObject, WalkState& state) {
    for (RectMask2D* mask : Detail::EnabledComponents<RectMask2D>(gameObject)) {
        const Engine::Rect clip = mask->ScreenClip();
        // The first mask replaces the default rectangle; intersecting with that one would not give
        // the mask's own area.
        state.Clip = state.Clipped ? Intersect(state.Clip, clip) : clip;
        state.Clipped = true;
    }
}

// The raycaster on an object that is a canvas.
GraphicRaycaster* RaycasterOn(const GameObject* gameObject) {
    if (!Detail::FirstEnabledComponent<Canvas>(gameObject)) return nullptr;
    return Detail::FirstEnabledComponent<GraphicRaycaster>(gameObject);
}

// Emits an object's graphics before its children's, so children are drawn over their parent and
// later siblings over earlier ones. An inactive object ends its whole branch.
void Walk(const Transform* transform, Canvas* layer, WalkState state, std::vector<CanvasDrawItem>& out) {
    const GameObject* gameObject = transform->GetGameObject();
    if (!gameObject->ActiveInHierarchy()) return;
    // The layer's own object is exempt: a nested canvas that overrides sorting would otherwise
    // stop its own walk at the first step.
    if (transform != layer->GetTransform()) {
        if (const Canvas* nested = Detail::FirstEnabledComponent<Canvas>(gameObject);
            nested && nested->OverrideSorting())
            return;  // drawn as a canvas of its own
    }
    // The nearest canvas with a raycaster wins; a nested canvas without one keeps the raycaster
    // inherited from above.
    if (GraphicRaycaster* raycaster = RaycasterOn(gameObject)) state.Raycaster = raycaster;
    CanvasGroup::Apply(gameObject, state.Groups);
    ApplyMasks(gameObject, state);
    for (Graphic* graphic : Detail::EnabledComponents<Graphic>(gameObject)) {
        CanvasDrawItem item;
        item.Target = graphic;
        item.Layer = layer;
        item.Raycaster = state.Raycaster;
        item.Alpha = state.Groups.Alpha;
        item.BlocksRaycasts = state.Groups.BlocksRaycasts;
        item.Clipped = state.Clipped;
        item.Clip = state.Clip;
        out.push_back(item);
    }
    for (const Transform* child : transform->Children()) Walk(child, layer, state, out);
}

// What the objects above a canvas contribute to it.
WalkState StateAbove(const Canvas* layer) {
    WalkState state;
    std::vector<const Transform*> chain;
    // Collected from the parent upwards but applied from the top down, the order Walk uses, so the
    // raycaster nearest the canvas is the one that stays.
    for (const Transform* t = layer->GetTransform()->Parent(); t; t = t->Parent()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject* gameObject = (*it)->GetGameObject();
        if (GraphicRaycaster* raycaster = RaycasterOn(gameObject)) state.Raycaster = raycaster;
        CanvasGroup::Apply(gameObject, state.Groups);
        ApplyMasks(gameObject, state);
    }
    return state;
}

Render::RectInt ToRendererClip(const Engine::Rect& clip, int screenHeight) {
    // Flips y up to y down. With a screen height of 1080, a clip from y 100 to 300 gives y0 = 780
    // and y1 = 980, a height of 200. Edges are rounded rather than sizes, so two clips sharing an
    // edge still meet on the same pixel.
    const int x0 = static_cast<int>(std::lround(clip.XMin()));
    const int x1 = static_cast<int>(std::lround(clip.XMax()));
    const int y0 = static_cast<int>(std::lround(static_cast<float>(screenHeight) - clip.YMax()));
    const int y1 = static_cast<int>(std::lround(static_cast<float>(screenHeight) - clip.YMin()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

UISystem& UISystem::Main() {
    // Never destroyed: components unregister from it in their destructors.
    static UISystem* system = new UISystem();
    return *system;
}

UISystem::UISystem() {
    PlayerLoop::Main().AddSystem(FramePhase::LayoutRebuild, "UI.Layout", [this] {
        EnsurePasses();
        UpdateCanvases();
        LayoutRebuilder::RebuildPending();
    });
    EnsurePasses();
}

void UISystem::AddCanvas(Canvas* canvas) {
    // A canvas listed twice would have its graphics drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    EnsurePasses();
}

void UISystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

void UISystem::AddWorldText(WorldText* text) {
    if (std::find(worldTexts_.begin(), worldTexts_.end(), text) == worldTexts_.end())
        worldTexts_.push_back(text);
    EnsurePasses();
}

void UISystem::RemoveWorldText(WorldText* text) {
    std::erase(worldTexts_, text);
}

void UISystem::UpdateCanvases() {
    // Iterating a copy keeps the loop valid when a callback changes the list, and the lookup below
    // skips a canvas removed meanwhile before its pointer is used.
    const std::vector<Canvas*> canvases = canvases_;  // fitting may run callbacks
    for (Canvas* canvas : canvases)
        if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end() && canvas->IsActive())
            canvas->UpdateRootRect();
}

std::vector<CanvasDrawItem> UISystem::CollectDrawList() {
    UpdateCanvases();
    struct Layer {
        Canvas* Target;
        int Order;
        std::vector<int> Key;
    };
    std::vector<Layer> layers;
    for (Canvas* canvas : canvases_) {
        if (!canvas->IsActive()) continue;
        // Other nested canvases get no layer of their own; Walk draws their graphics as part of
        // the enclosing canvas.
        if (!canvas->IsRootCanvas() && !canvas->OverrideSorting()) continue;
        layers.push_back({canvas, canvas->SortingOrder(), HierarchyKey(canvas->GetTransform())});
    }
    // Sorting order decides first and hierarchy position breaks ties. Later layers are drawn on
    // top.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        if (a.Order != b.Order) return a.Order < b.Order;
        return a.Key < b.Key;
    });
    std::vector<CanvasDrawItem> items;
    for (const Layer& layer : layers)
        Walk(layer.Target->GetTransform(), layer.Target, StateAbove(layer.Target), items);
    return items;
}

void UISystem::DrawCanvases(Render::Renderer& renderer) {
    const std::vector<CanvasDrawItem> items = CollectDrawList();
    const int height = renderer.Height();
    for (const CanvasDrawItem& item : items) {
        if (item.Alpha <= 0.0f) continue;
        // The item's clip already combines its masks, so each item starts from a cleared clip
        // instead of stacking on the previous one's.
        renderer.ResetClip();
        if (item.Clipped) {
            const Render::RectInt clip = ToRendererClip(item.Clip, height);
            if (clip.Empty()) continue;
            renderer.PushClip(clip);
        }
        GraphicDrawContext context{renderer, item.Alpha};
        try {
            item.Target->Draw(context);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "UI.Canvases");
        }
    }
    // Without this the last item's clip would still be in force after the canvases are drawn.
    renderer.ResetClip();
}

void UISystem::DrawWorldTexts(Render::Renderer& renderer) {
    const std::vector<WorldText*> texts = worldTexts_;
    for (WorldText* text : texts) {
        try {
            text->Draw(renderer);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "UI.WorldTexts");
        }
    }
}

// Can be called repeatedly: a pass is added only when the render system does not know its id.
void UISystem::EnsurePasses() {
    auto& render = Render::RenderSystem::Main();
    if (!render.HasPass(worldTextPass_))
        worldTextPass_ = render.AddPass(WorldTextPassOrder, "UI.WorldTexts",
                                        [this](Render::Renderer& r) { DrawWorldTexts(r); });
    if (!render.HasPass(canvasPass_))
        canvasPass_ =
            render.AddPass(CanvasPassOrder, "UI.Canvases", [this](Render::Renderer& r) { DrawCanvases(r); });
    if (!render.HasPass(guiPass_))
        guiPass_ =
            render.AddPass(GuiPassOrder, "UI.GuiLabels", [](Render::Renderer& r) { GUI::DrawLabels(r); });
}

// The components themselves are untouched; one that is still enabled is not listed again until
// something adds it.
void UISystem::ResetForTests() {
    canvases_.clear();
    worldTexts_.clear();
    LayoutRebuilder::ResetForTests();
    GUI::ResetForTests();
    EnsurePasses();
}

}  // namespace Engine::UI
