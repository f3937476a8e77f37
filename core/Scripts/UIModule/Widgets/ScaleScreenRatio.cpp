/*
 * Sets the scaler's match value once from the screen's shape, and leaves it alone when there is no
 * scaler or no usable resolution.
 */
#include "core/Scripts/UIModule/Widgets/ScaleScreenRatio.hpp"

#include "engine/Render/Display.hpp"

namespace Tarnwell::Scripts::UIModule {

void ScaleScreenRatio::SetCanvasScaler() {
    auto* scaler = GetComponent<Engine::UI::CanvasScaler>();
    if (scaler == nullptr) return;
    using Engine::Render::Display;
    const bool landscape = Display::Width() > Display::Height();  // a square screen counts as portrait
    const Engine::Render::Resolution resolution = Display::CurrentResolution();
    if (resolution.Height <= 0) return;
    const float ratio = static_cast<float>(resolution.Width) / static_cast<float>(resolution.Height);
    // A landscape resolution of 1920 by 1080 gives about 1.78, under 1.8, so width is matched;
    // 1080 by 1920 in portrait gives 0.5625, over 0.56, so height is.
    const float threshold = landscape ? LandscapeStandardScreenRatio : PortraitStandardScreenRatio;
    scaler->SetMatchWidthOrHeight(ratio >= threshold ? 1.0f : 0.0f);
}

}  // namespace Tarnwell::Scripts::UIModule
