#pragma once
// A UI graphic that draws nothing: a raycast target (a touch area) without
// pixels.
#include "engine/UI/Graphic.hpp"
#include "engine/UI/VertexHelper.hpp"

namespace Tarnwell::Scripts::UIModule {

class NonDrawingGraphic : public Engine::UI::Graphic {
public:
    void SetMaterialDirty() override {}
    void SetVerticesDirty() override {}

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& mesh) override { mesh.Clear(); }
};

}  // namespace Tarnwell::Scripts::UIModule
