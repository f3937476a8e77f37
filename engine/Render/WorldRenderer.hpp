#pragma once
// The world's draw pass: for every enabled camera (Camera.hpp), lowest depth
// first, the sprite renderers (SpriteRenderer.hpp), then the particles of the
// playing effect bursts (engine/Animation/EffectBurst) as small circles over
// them. It runs in the render system's pass order 0, below the canvases (100
// and up) and the immediate-mode labels (1000).
namespace Engine {
class Camera;
}

namespace Engine::Render {

class Renderer;

class WorldRenderer {
public:
    static constexpr int PassOrder = 0;

    // Adds the pass "World" to RenderSystem::Main(); cameras and sprite
    // renderers call it when enabled.
    static void EnsureRegistered();
    // Draws what the camera sees (without clearing).
    static void DrawWorld(const Camera& camera, Renderer& renderer);

    // RenderSystem::ResetForTests drops every pass: this adds the world pass
    // again (when it had been added).
    static void ResetForTests();
};

}  // namespace Engine::Render
