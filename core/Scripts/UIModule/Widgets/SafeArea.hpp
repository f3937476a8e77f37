#pragma once
// Fits its panel's anchors to the device's safe area, and follows changes of
// it (rotation, resizing) from the next frame. Either axis can be left to the
// whole screen.
#include "engine/Render/RenderGeometry.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::UIModule {

class SafeArea : public Engine::Component {
public:
    bool conformX = true;
    bool conformY = true;

    Engine::RectTransform* Panel() const { return panel_.Get(); }
    const Engine::Render::RectF& LastSafeArea() const { return lastSafeArea_; }

    // Applies the safe area when it differs from the one last applied.
    void Refresh();

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    void ApplySafeArea(Engine::Render::RectF area);

    Engine::Render::RectF lastSafeArea_{};
    Engine::Ref<Engine::RectTransform> panel_;
};

}  // namespace Tarnwell::Scripts::UIModule
