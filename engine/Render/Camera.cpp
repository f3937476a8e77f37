/*
 * Keeps a process-wide list of enabled cameras and converts between world units and screen pixels.
 * OnEnable appends a camera and OnDisable or the destructor removes it, so Main and AllCameras see
 * the order of enabling. Both conversions go through PixelsPerUnit, which follows the current
 * display height.
 */
#include "engine/Render/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console/Console.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/WorldRenderer.hpp"

namespace Engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// The copy is not put in the list here; it joins through its own OnEnable.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographicSize_(other.orthographicSize_),
      depth_(other.depth_),
      background_(other.background_),
      clearFlags_(other.clearFlags_),
      main_(other.main_) {}

Camera::~Camera() {
    std::erase(Registry(), this);
}

Camera* Camera::Main() {
    const auto& cameras = Registry();
    for (Camera* camera : cameras)
        if (camera->main_) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllCameras() {
    return Registry();
}

void Camera::SetOrthographicSize(float size) {
    // The negated comparison refuses NaN too; a size of zero would make PixelsPerUnit divide by
    // zero.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Console::LogError(
            "Camera orthographic size must be positive; " + std::to_string(size) + " was refused.", Name());
        return;
    }
    orthographicSize_ = size;
}

int Camera::PixelWidth() const {
    return Render::Display::Width();
}

int Camera::PixelHeight() const {
    return Render::Display::Height();
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(PixelHeight()) / (2.0f * orthographicSize_);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Transform* t = GetTransform();
    // Takes off the camera's position first, then its rotation. On a 1080 x 1920 display with size
    // 5 there are 1920 / 10 = 192 pixels per unit, so local (1, 2) lands at (540 + 192, 960 + 384)
    // = (732, 1344).
    const Vector3 local = Quaternion::Inverse(t->Rotation()) * (worldPoint - t->Position());
    const float ppu = PixelsPerUnit();
    return {static_cast<float>(PixelWidth()) * 0.5f + local.X * ppu,
            static_cast<float>(PixelHeight()) * 0.5f + local.Y * ppu, local.Z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Transform* t = GetTransform();
    const float ppu = PixelsPerUnit();
    const Vector3 local((screenPoint.X - static_cast<float>(PixelWidth()) * 0.5f) / ppu,
                        (screenPoint.Y - static_cast<float>(PixelHeight()) * 0.5f) / ppu, screenPoint.Z);
    return t->Position() + t->Rotation() * local;
}

void Camera::OnEnable() {
    Render::WorldRenderer::EnsureRegistered();
    auto& cameras = Registry();
    // Erasing first keeps a camera from being listed twice and moves it to the end when it is
    // enabled again.
    std::erase(cameras, this);
    cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}

}  // namespace Engine
