/*
 * Keeps one base camera and a sorted list of the other stackers, both static and so shared by all
 * instances. Enabling a base records it and rescans the scenes; enabling another stacker hands it
 * to the current base, if there is one, so either may come first. RequireBase guards the methods
 * that fill the list.
 */
#include "core/Scripts/UIModule/Widgets/CameraStacker.hpp"

#include <algorithm>

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::UIModule {

Engine::Ref<CameraStacker> CameraStacker::baseCamera_;

namespace {

// Stable, so equal orders keep their sequence: orders 2, 0, 2 become 0, 2, 2 with the two 2s as
// they stood. A Ref whose object is gone counts as 0.
void SortByOrder(std::vector<Engine::Ref<CameraStacker>>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Engine::Ref<CameraStacker>& a, const Engine::Ref<CameraStacker>& b) {
                         const int left = a ? a->orderInCameraStack : 0;
                         const int right = b ? b->orderInCameraStack : 0;
                         return left < right;
                     });
}

}  // namespace

std::vector<Engine::Ref<CameraStacker>>& CameraStacker::CameraStackers() {
    static std::vector<Engine::Ref<CameraStacker>> list;
    return list;
}

void CameraStacker::ResetForTests() {
    baseCamera_.Reset();
    CameraStackers().clear();
}

void CameraStacker::OnEnable() {
    if (!curCamera) curCamera = GetComponent<Engine::Camera>();
    if (isBaseCameraStack) {
        if (CameraStacker* other = baseCamera_.Get(); other != nullptr && other != this)
            Engine::Console::LogWarning("Have 2 camera base on scene");
        // Set before the update, because RequireBase would throw otherwise. With two bases, the
        // one enabled last takes over.
        baseCamera_ = this;
        UpdateCameraStack();
        return;
    }
    if (CameraStacker* base = baseCamera_.Get()) base->AddToCameraStack(this);
}

void CameraStacker::OnDisable() {
    // A base that has been replaced skips this, so disabling it does not wipe its successor's
    // list.
    if (isBaseCameraStack && baseCamera_.Get() == this) {
        baseCamera_.Reset();
        CameraStackers().clear();
    }
}

void CameraStacker::RequireBase() const {
    if (baseCamera_.Get() != this)
        throw Engine::InvalidOperationException("Camera stack should be updated by the base camera!");
}

void CameraStacker::UpdateCameraStack() {
    RequireBase();
    std::vector<Engine::Ref<CameraStacker>> found;
    // A stacker whose curCamera is still unset is passed over; it can join through its own
    // OnEnable, which looks the camera up first.
    for (CameraStacker* stacker : Engine::Object::FindObjectsOfType<CameraStacker>())
        if (stacker != this && stacker->curCamera) found.emplace_back(stacker);
    SortByOrder(found);
    auto& stored = CameraStackers();
    // Compares length and object identity after sorting, so a changed order value counts only when
    // it moves an entry.
    const bool same = std::equal(found.begin(), found.end(), stored.begin(), stored.end(),
                                 [](const auto& a, const auto& b) { return a.Get() == b.Get(); });
    if (same) return;
    stored = std::move(found);
    UpdateCameraStackInternal();
}

void CameraStacker::AddToCameraStack(CameraStacker* stacker) {
    RequireBase();
    auto& stored = CameraStackers();
    // Enabling a stacker again must not list it twice.
    if (std::any_of(stored.begin(), stored.end(), [stacker](const auto& s) { return s.Get() == stacker; }))
        return;
    stored.emplace_back(stacker);
    SortByOrder(stored);
    UpdateCameraStackInternal();
}

void CameraStacker::UpdateCameraStackInternal() {
    // The ordered list is what the renderer would stack; the engine's cameras
    // draw in their own order, so nothing more is changed here.
    RequireBase();
}

void CameraStacker::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(curCamera);
}

}  // namespace Tarnwell::Scripts::UIModule
