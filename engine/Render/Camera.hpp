#pragma once
// An orthographic 2-D camera: it looks from its transform's world position
// along the world's +z axis (turned by its transform's rotation) and shows
// OrthographicSize world units from the middle of the screen to its top edge.
// It covers the whole screen: its pixel size is the display's.
//
// Screen points are pixels with the origin at the lower-left corner (y up);
// their z is the distance in front of the camera, in world units.
//
// Every enabled camera draws the world (sprite renderers and effect bursts)
// in the render system's pass at order 0, the lowest Depth first; a camera
// with CameraClearFlags::SolidColor first fills the screen with its
// background colour, one with Nothing draws over what is there.
#include <cstdint>
#include <vector>

#include "engine/Math/Color.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine {

enum class CameraClearFlags : std::uint8_t { SolidColor, Nothing };

class Camera : public Component {
public:
    static constexpr float DefaultOrthographicSize = 5.0f;
    static constexpr Engine::Color DefaultBackground{0.192f, 0.302f, 0.475f, 1.0f};

    Camera() = default;
    // Copies the settings.
    Camera(const Camera& other);
    ~Camera() override;

    // The first enabled camera (in the order they were enabled) marked as the
    // main camera, else the first enabled camera; null when there is none.
    static Camera* Main();
    // The enabled cameras, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    // Half the visible height in world units. A value that is not positive is
    // refused with an error on the console; the size stays.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);

    // Cameras draw in ascending depth (equal depths in the order enabled).
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    Engine::Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Engine::Color color) { background_ = color; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }

    // Marked as the main camera (what the "MainCamera" tag means elsewhere).
    bool IsMainCamera() const { return main_; }
    void SetMainCamera(bool main) { main_ = main; }

    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height.
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The world point under a screen point, screenPoint.Z units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = DefaultOrthographicSize;
    float depth_ = 0.0f;
    Engine::Color background_ = DefaultBackground;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    bool main_ = false;
};

}  // namespace Engine
