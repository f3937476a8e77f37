/*
 * Draws random points in boxes and rectangles, maps world positions into canvas space and turns
 * Euler angles into signed ones. The functions stand alone except for one shared value, the canvas
 * reference resolution, which the world-to-canvas mapping fills on first success and later calls
 * reuse. Bad input to the rectangle and canvas functions is logged and answered with zeros instead
 * of an exception.
 */
#include "template/Extension/SkerrinExtension.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/UI/CanvasScaler.hpp"
#include "engine/UI/RectTransformUtility.hpp"

namespace Velmora::Skerrin::Skerrin::Extension::SkerrinExtension {

namespace {

// Zero means not read yet; a later change of canvas or scaler isn't noticed until the value is
// reset.
Engine::Vector2 canvasSize{0.0f, 0.0f};

float Uniform(float centre, float extent) { return Engine::Random::Range(centre - extent, centre + extent); }

// Starts at the given transform itself and climbs through its parents, so the nearest scaler wins;
// null when the root is passed without finding one.
const Engine::UI::CanvasScaler* FindCanvasScaler(const Engine::Transform* transform) {
    for (const Engine::Transform* t = transform; t != nullptr; t = t->Parent()) {
        if (const auto* scaler = t->GetGameObject()->GetComponent<Engine::UI::CanvasScaler>()) return scaler;
    }
    return nullptr;
}

}  // namespace

Engine::Vector3 RandomPointInBounds(const Engine::Bounds& bounds) {
    const float x = Uniform(bounds.Center.X, bounds.Extents.X);
    const float y = Uniform(bounds.Center.Y, bounds.Extents.Y);
    const float z = Uniform(bounds.Center.Z, bounds.Extents.Z);
    return {x, y, z};
}

Engine::Vector2 Random2DPointInBounds(const Engine::Bounds& bounds) {
    const float x = Uniform(bounds.Center.X, bounds.Extents.X);
    const float y = Uniform(bounds.Center.Y, bounds.Extents.Y);
    return {x, y};
}

Engine::Vector2 GetRandomPointInRect(const Engine::RectTransform* rect, const Engine::Camera* uiCamera) {
    (void)uiCamera;
    if (rect == nullptr) {
        Engine::Console::LogError("GetRandomPointInRect: no rectangle given");
        return {0.0f, 0.0f};
    }
    // Corners 0 and 2 are diagonally opposite, so they span the whole range when the rectangle
    // isn't rotated.
    const auto corners = rect->GetWorldCorners();
    const Engine::Vector3 bottomLeft = corners[0];
    const Engine::Vector3 topRight = corners[2];
    const float x = Engine::Random::Range(bottomLeft.X, topRight.X);
    const float y = Engine::Random::Range(bottomLeft.Y, topRight.Y);
    Engine::Vector2 local{0.0f, 0.0f};
    Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {x, y}, local);
    return local;
}

Engine::Vector3 GetUIPositionFromWorldPosition(const Engine::RectTransform* rootUIShow, Engine::Camera* uiCamera,
                                               Engine::Vector3 worldPosition) {
    Engine::Camera* mainCamera = Engine::Camera::Main();
    if (mainCamera == nullptr || uiCamera == nullptr || rootUIShow == nullptr) {
        Engine::Console::LogError("GetUIPositionFromWorldPosition needs a main camera, a UI camera and a root");
        return {0.0f, 0.0f, 0.0f};
    }
    // Must come before the projection below, which depends on this size. The change stays on the
    // camera after the call, even when no scaler is found.
    uiCamera->SetOrthographicSize(mainCamera->OrthographicSize());
    const Engine::Vector3 uiPosition = uiCamera->GetTransform()->Position();
    const Engine::Vector3 mainPosition = mainCamera->GetTransform()->Position();
    const Engine::Vector2 offset{uiPosition.X - mainPosition.X, uiPosition.Y - mainPosition.Y};
    // A failed search leaves the size at zero, so the next call searches again.
    if (canvasSize.SqrMagnitude() < 1e-10f) {
        const auto* scaler = FindCanvasScaler(rootUIShow);
        if (scaler == nullptr) {
            Engine::Console::LogError("GetUIPositionFromWorldPosition: no canvas scaler above " + rootUIShow->Name());
            return {0.0f, 0.0f, 0.0f};
        }
        canvasSize = scaler->ReferenceResolution();
    }
    const Engine::Vector3 screen = uiCamera->WorldToScreenPoint(worldPosition);
    Engine::Vector2 local{0.0f, 0.0f};
    Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(rootUIShow, {screen.X, screen.Y}, local);
    const float ratio = mainCamera->OrthographicSize() / uiCamera->OrthographicSize();
    // The camera offset is scaled by a tenth of the reference size: with a width of 1080, an
    // offset of 2 and a ratio of 1, x gains 2 * 108 = 216.
    const float x = local.X / ratio + offset.X * (canvasSize.X / 10.0f) * ratio;
    const float y = local.Y / ratio + offset.Y * (canvasSize.Y / 10.0f) * ratio;
    return {x, y, 0.0f};
}

Engine::Vector2 CanvasSize() { return canvasSize; }
void ResetCanvasSizeForTests() { canvasSize = {0.0f, 0.0f}; }

// The sign of up selects the rule for x. Upright, 350 becomes -10 and 30 stays; upside down, 80
// becomes 100 and 350 becomes -170. An x outside the tested ranges passes through unchanged. For y
// and z, 270 becomes -90 while exactly 180 stays 180.
Engine::Vector3 RealRotationFromAngles(Engine::Vector3 eulerAngles, float up) {
    const float x = eulerAngles.X;
    float realX = x;
    if (up >= 0.0f) {
        if (x >= 270.0f && x <= 360.0f) realX = x - 360.0f;
    } else {
        if ((x >= 270.0f && x <= 360.0f) || (x >= 0.0f && x <= 90.0f)) realX = 180.0f - x;
    }
    const float realY = eulerAngles.Y > 180.0f ? eulerAngles.Y - 360.0f : eulerAngles.Y;
    const float realZ = eulerAngles.Z > 180.0f ? eulerAngles.Z - 360.0f : eulerAngles.Z;
    return {realX, realY, realZ};
}

Engine::Vector3 GetRealRotationFromInSpector(const Engine::Transform& transform) {
    // The dot product is negative once the object's up direction points below the horizon, which
    // selects the upside-down rule.
    const float up = Engine::Vector3::Dot(transform.Up(), Engine::Vector3::Up());
    return RealRotationFromAngles(transform.EulerAngles(), up);
}

}  // namespace Velmora::Skerrin::Skerrin::Extension::SkerrinExtension
