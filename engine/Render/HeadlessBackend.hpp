#pragma once
// Frames drawn off-screen, for --headless runs and tests. No platform events.
#include "engine/Render/RenderBackend.hpp"

namespace Engine::Render {

class HeadlessBackend : public RenderBackend {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    explicit HeadlessBackend(int width = DefaultWidth, int height = DefaultHeight)
        : RenderBackend(width, height) {}

    std::string_view Name() const override { return "headless"; }
};

}  // namespace Engine::Render
