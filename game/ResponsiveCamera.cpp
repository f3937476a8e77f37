#include "game/ResponsiveCamera.hpp"

#include <algorithm>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Scene/Transform.hpp"

namespace Velmora::Tappel {

void ResponsiveCamera::Awake() {
    cam = GetComponent<Engine::Camera>();
    _lastScreenWidth = Engine::Render::Display::Width();
    _lastScreenHeight = Engine::Render::Display::Height();
    if (!cam) {
        Engine::Console::LogError("ResponsiveCamera: no camera on this object.", Name());
        return;
    }
    _designSize = cam->OrthographicSize();
    UpdateCamSize(_designSize);
    if (_autoAddCameraEdgeCollider) {
        _edgeCollider2D = GetComponent<Engine::EdgeCollider2D>();
        CreateEdgeCollider();
    }
}

void ResponsiveCamera::Update() {
    const int width = Engine::Render::Display::Width();
    const int height = Engine::Render::Display::Height();
    if (width == _lastScreenWidth && height == _lastScreenHeight) return;
    _lastScreenWidth = width;
    _lastScreenHeight = height;
    if (!cam) return;
    UpdateCamSize(_designSize);
    if (_autoAddCameraEdgeCollider) CreateEdgeCollider();
}

void ResponsiveCamera::UpdateCamSize(float currentSize) {
    if (!cam) return;
    const int pixelWidth = cam->PixelWidth();
    const int pixelHeight = cam->PixelHeight();
    // No screen yet: nothing to fit.
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    const float size = DesignAspect / aspect * currentSize;
    cam->SetOrthographicSize(std::max(size, currentSize));
}

void ResponsiveCamera::CreateEdgeCollider() {
    if (!cam) return;
    if (!_edgeCollider2D) {
        Engine::Console::LogError("ResponsiveCamera: no edge collider on this object to fit.", Name());
        return;
    }
    const float width = static_cast<float>(Engine::Render::Display::Width());
    const float height = static_cast<float>(Engine::Render::Display::Height());
    const Engine::Vector3 corners[] = {{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}, {0, 0, 0}};
    // The collider's points are in its own object's space; the border is in
    // the world, wherever the camera stands.
    const Engine::Transform* place = _edgeCollider2D->GetTransform();
    std::vector<Engine::Vector2> points;
    for (const Engine::Vector3& corner : corners) {
        const Engine::Vector3 world = cam->ScreenToWorldPoint(corner);
        const Engine::Vector3 local = place != nullptr ? place->InverseTransformPoint(world) : world;
        points.push_back({local.X, local.Y});
    }
    _edgeCollider2D->SetPoints(std::move(points));
}

void ResponsiveCamera::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(cam);
    visit(_edgeCollider2D);
}

}  // namespace Velmora::Tappel
