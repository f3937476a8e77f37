/*
 * Collects requests for layout and later runs them from the outermost affected group down. A mark
 * climbs through the enclosing groups to find its root and queues that root once; RebuildPending
 * takes the queue, orders it by depth and rebuilds each root still alive and active. A rebuild
 * finishes the horizontal axis before it starts the vertical one. The queue and the rebuilding
 * flag are shared state, and the flag also tells layout groups to ignore size changes the rebuild
 * itself causes.
 */
#include "engine/UI/Layout/LayoutRebuilder.hpp"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/UI/Layout/LayoutInterfaces.hpp"
#include "engine/UI/UIBehaviour.hpp"
#include "engine/UI/UISystem.hpp"

namespace Engine::UI {

namespace {
struct State {
    std::vector<Ref<RectTransform>> Pending;
    bool Rebuilding = false;
};

State& Current() {
    static State state;
    return state;
}

template <class T>
std::vector<T*> ActiveComponents(const GameObject* gameObject) {
    std::vector<T*> found;
    // The layout interfaces don't derive from Component, so a dynamic_cast is needed to reach the
    // active and enabled state.
    for (T* c : Detail::EnabledComponents<T>(gameObject))
        if (auto* component = dynamic_cast<Component*>(c); component && component->IsActiveAndEnabled())
            found.push_back(c);
    return found;
}

template <class T>
bool HasActive(const RectTransform* rect) {
    return rect && !ActiveComponents<T>(rect->GetGameObject()).empty();
}

// Logs an exception and carries on, so one failing component doesn't stop the others. It also lets
// Rebuild reach the line that resets its flag; were that skipped, RebuildPending would keep
// returning early.
void Guarded(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        Console::LogUnhandled(std::current_exception(), "LayoutRebuilder");
    }
}

std::vector<RectTransform*> ActiveRectChildren(const RectTransform* rect) {
    std::vector<RectTransform*> children;
    for (Transform* child : rect->Children())
        if (RectTransform* r = child->AsRectTransform(); r && r->GetGameObject()->ActiveInHierarchy())
            children.push_back(r);
    return children;
}

void Calculate(RectTransform* rect, bool horizontal) {
    const GameObject* gameObject = rect->GetGameObject();
    const auto elements = ActiveComponents<ILayoutElement>(gameObject);
    // An object with neither an element nor a group ends the descent, so nothing below it is
    // measured in this pass.
    if (elements.empty() && ActiveComponents<ILayoutGroup>(gameObject).empty()) return;
    // Children go first, because a group's totals are made from their sizes.
    for (RectTransform* child : ActiveRectChildren(rect)) Calculate(child, horizontal);
    for (ILayoutElement* element : elements)
        Guarded([&] {
            if (horizontal)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        });
}

void Control(RectTransform* rect, bool horizontal) {
    const GameObject* gameObject = rect->GetGameObject();
    const auto controllers = ActiveComponents<ILayoutController>(gameObject);
    if (controllers.empty()) return;
    auto run = [horizontal](ILayoutController* controller) {
        Guarded([&] {
            if (horizontal)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        });
    };
    // Self-controllers set this object's own size first, so that a group on the same object places
    // its children in the final rectangle.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (RectTransform* child : ActiveRectChildren(rect)) Control(child, horizontal);
}

void Rebuild(RectTransform* root) {
    State& state = Current();
    // A rebuild started inside another leaves the flag set for the outer one to clear.
    const bool outer = !state.Rebuilding;
    state.Rebuilding = true;
    Calculate(root, true);
    Control(root, true);
    // Vertical input waits for the horizontal layout, so heights can depend on the widths just
    // set.
    Calculate(root, false);
    Control(root, false);
    if (outer) state.Rebuilding = false;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->Parent(); t = t->Parent()) ++depth;
    return depth;
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->GetGameObject()) return;
    (void)UISystem::Main();  // the frame pass exists
    RectTransform* root = rect;
    // Stops at the first parent without an active group. With an element in group B, itself
    // directly inside group A, marking the element queues A.
    for (Transform* parent = rect->Parent(); parent; parent = parent->Parent()) {
        RectTransform* parentRect = parent->AsRectTransform();
        if (!parentRect || !HasActive<ILayoutGroup>(parentRect)) break;
        root = parentRect;
    }
    // No group above and no controller here means there is nothing to lay out.
    if (root == rect && !HasActive<ILayoutController>(rect)) return;
    auto& pending = Current().Pending;
    if (std::find(pending.begin(), pending.end(), Ref<RectTransform>(root)) == pending.end())
        pending.emplace_back(root);
}

// Starts at the given rect without climbing to its parents, and leaves the queue as it is.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect && rect->GetGameObject()) Rebuild(rect);
}

bool LayoutRebuilder::IsRebuildingLayout() {
    return Current().Rebuilding;
}

int LayoutRebuilder::PendingCount() {
    return static_cast<int>(Current().Pending.size());
}

void LayoutRebuilder::RebuildPending() {
    State& state = Current();
    if (state.Rebuilding) return;
    // The queue is emptied before any work, so marks made during these rebuilds wait for the next
    // call.
    std::vector<Ref<RectTransform>> roots = std::move(state.Pending);
    state.Pending.clear();
    std::erase_if(roots,
                  [](const Ref<RectTransform>& r) { return !r || !r->GetGameObject()->ActiveInHierarchy(); });
    // Shallow roots go first, so a nested root is laid out after its ancestors have set their
    // sizes; equal depths keep the order in which they were marked.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                         return Depth(a.Get()) < Depth(b.Get());
                     });
    // Tested again, because component code run for an earlier root may have left this reference
    // empty.
    for (const Ref<RectTransform>& root : roots)
        if (root) Rebuild(root.Get());
}

void LayoutRebuilder::ResetForTests() {
    Current().Pending.clear();
    Current().Rebuilding = false;
}

}  // namespace Engine::UI
