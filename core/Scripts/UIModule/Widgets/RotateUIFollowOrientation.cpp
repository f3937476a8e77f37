/*
 * Listens to an orientation watcher and tweens each listed object to the matching z angle. Start
 * subscribes, OnDestroy ends the subscription, and RotateScreen writes to the watcher's state
 * instead of turning objects directly, so requests from code take the same path as the watcher's
 * own changes.
 */
#include "core/Scripts/UIModule/Widgets/RotateUIFollowOrientation.hpp"

#include <cmath>

#include "engine/Tween/TransformTweens.hpp"

namespace Tarnwell::Scripts::UIModule {
namespace {

// Brings an angle into the range from 0 up to but not including 360: -90 gives 270, 725 gives 5.
// The last test is for tiny negatives, where adding 360 rounds to exactly 360.
float Normalized(float degrees) {
    float value = std::fmod(degrees, 360.0f);
    if (value < 0.0f) value += 360.0f;
    return value >= 360.0f ? 0.0f : value;
}

}  // namespace

using Engine::Input::DeviceOrientation;

// Leaves out subscription_: a copy must subscribe for itself in Start, as the original's callback
// is bound to the original object.
RotateUIFollowOrientation::RotateUIFollowOrientation(const RotateUIFollowOrientation& other)
    : Component(other),
      listObjects(other.listObjects),
      detectRotateOrientation(other.detectRotateOrientation) {}

void RotateUIFollowOrientation::Start() {
    auto* watcher = detectRotateOrientation.Get();
    // Checked once, so the watcher's state must exist by now or this component stays unsubscribed.
    if (watcher == nullptr || !watcher->state) return;
    subscription_ = watcher->state->Subscribe([this](const DeviceOrientation& o) { OnChangeOrientation(o); });
}

void RotateUIFollowOrientation::OnDestroy() {
    // The callback holds a bare this, so it has to be cut off before the object goes.
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

void RotateUIFollowOrientation::RotateScreen(DeviceOrientation orientation) {
    auto* watcher = detectRotateOrientation.Get();
    if (watcher != nullptr && watcher->state) watcher->state->SetValue(orientation);
}

void RotateUIFollowOrientation::OnChangeOrientation(DeviceOrientation orientation) {
    float angle = 0.0f;
    switch (orientation) {
        case DeviceOrientation::PortraitUpsideDown:
            angle = 180.0f;
            break;
        case DeviceOrientation::LandscapeLeft:
            angle = -90.0f;
            break;
        case DeviceOrientation::LandscapeRight:
            angle = 90.0f;
            break;
        default:
            break;
    }
    for (const auto& object : listObjects) {
        auto* target = object.Get();
        if (target == nullptr) continue;
        Engine::Transform* transform = target->GetTransform();
        const Engine::Vector3 euler = transform->LocalEulerAngles();
        Engine::Tween::DOLocalRotate(transform, {Normalized(euler.X), Normalized(euler.Y), angle}, 0.5f);
    }
}

void RotateUIFollowOrientation::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(listObjects);
    visit(detectRotateOrientation);
}

}  // namespace Tarnwell::Scripts::UIModule
