#pragma once
// Chooses, when created, whether the canvas scaler on its object matches the
// screen's width or its height: height (1) when the display is at least as
// wide, for its orientation, as the standard ratio; width (0) otherwise.
#include "engine/UI/CanvasScaler.hpp"

namespace Tarnwell::Scripts::UIModule {

class ScaleScreenRatio : public Engine::Component {
public:
    static constexpr float LandscapeStandardScreenRatio = 1.8f;
    static constexpr float PortraitStandardScreenRatio = 0.56f;

    static void AddRequiredComponents(Engine::GameObject& gameObject) {
        gameObject.GetOrAddComponent<Engine::UI::CanvasScaler>();
    }

    void SetCanvasScaler();

protected:
    void Awake() override { SetCanvasScaler(); }
};

}  // namespace Tarnwell::Scripts::UIModule
