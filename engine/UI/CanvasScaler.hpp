#pragma once
// Chooses the scale factor of the root canvas on its object.
//
// ConstantPixelSize: the canvas uses ScaleFactor (1: one canvas unit per
// pixel). ScaleWithScreenSize: a layout made for ReferenceResolution is
// scaled to the screen: MatchWidthOrHeight blends, on a logarithmic scale,
// between following the width (0) and the height (1); Expand takes the
// smaller of the two ratios (the whole reference area stays visible), Shrink
// the larger.
#include "engine/Math/Vector2.hpp"
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    // Each side at least 0.00001.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    // 0 (width) to 1 (height), clamped.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // The factor for a screen of this size in pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
};

}  // namespace Engine::UI
