/*
 * Awake records the screen's pixel size and the camera's starting orthographic size, then fits the
 * view; Update fits again only when either dimension differs from the recorded one. The view is
 * resized before the collider is fitted, because the collider's points are the screen corners
 * projected through the camera, and the reverse order would give a border of the old view. Without
 * a camera both steps do nothing.
 */
#include "game/ResponsiveCamera.hpp"

#include <algorithm>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Scene/Transform.hpp"

namespace Velmora::Tappel {

void ResponsiveCamera::Awake() {
    cam_ = GetComponent<Engine::Camera>();
    lastScreenWidth_ = Engine::Render::Display::Width();
    lastScreenHeight_ = Engine::Render::Display::Height();
    if (!cam_) {
        Engine::Console::LogError("ResponsiveCamera: no camera on this object.", Name());
        return;
    }
    designSize_ = cam_->OrthographicSize();
    UpdateCamSize(designSize_);
    if (_autoAddCameraEdgeCollider) {
        // The collider is looked up only here, so the flag has to be set before Awake for later
        // screen changes to find one.
        edgeCollider2D_ = GetComponent<Engine::EdgeCollider2D>();
        CreateEdgeCollider();
    }
}

void ResponsiveCamera::Update() {
    const int width = Engine::Render::Display::Width();
    const int height = Engine::Render::Display::Height();
    if (width == lastScreenWidth_ && height == lastScreenHeight_) return;
    lastScreenWidth_ = width;
    lastScreenHeight_ = height;
    if (!cam_) return;
    UpdateCamSize(designSize_);
    if (_autoAddCameraEdgeCollider) CreateEdgeCollider();
}

void ResponsiveCamera::UpdateCamSize(float currentSize) {
    if (!cam_) return;
    const int pixelWidth = cam_->PixelWidth();
    const int pixelHeight = cam_->PixelHeight();
    // No screen yet: nothing to fit.
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    // Both casts are needed: whole-number division would give 0 for a portrait screen.
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    // With a starting size of 5, a 1080x2400 screen (aspect 0.45) gives 0.5625 / 0.45 * 5 = 6.25.
    // A 1536x2048 screen (0.75) gives 3.75, and the maximum below keeps 5.
    const float size = DesignAspect / aspect * currentSize;
    cam_->SetOrthographicSize(std::max(size, currentSize));
}

void ResponsiveCamera::CreateEdgeCollider() {
    if (!cam_) return;
    if (!edgeCollider2D_) {
        Engine::Console::LogError("ResponsiveCamera: no edge collider on this object to fit.", Name());
        return;
    }
    const float width = static_cast<float>(Engine::Render::Display::Width());
    const float height = static_cast<float>(Engine::Render::Display::Height());
    // The first corner comes again at the end to close the line; without it the side at x = 0
    // would have no edge.
    const Engine::Vector3 corners[] = {{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}, {0, 0, 0}};
    // The collider's points are in its own object's space; the border is in
    // the world, wherever the camera stands.
    const Engine::Transform* place = edgeCollider2D_->GetTransform();
    std::vector<Engine::Vector2> points;
    for (const Engine::Vector3& corner : corners) {
        const Engine::Vector3 world = cam_->ScreenToWorldPoint(corner);
        const Engine::Vector3 local = place != nullptr ? place->InverseTransformPoint(world) : world;
        points.push_back({local.X, local.Y});
    }
    edgeCollider2D_->SetPoints(std::move(points));
}

void ResponsiveCamera::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(cam_);
    visit(edgeCollider2D_);
}

}  // namespace Velmora::Tappel
