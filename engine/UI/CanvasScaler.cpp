/*
 * Computes a canvas scale factor, either a fixed one or one from the ratios of the screen to a
 * reference resolution whose sides are kept above zero.
 */
#include "engine/UI/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Math/Mathf.hpp"

namespace Engine::UI {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = {std::max(resolution.X, 0.00001f), std::max(resolution.Y, 0.00001f)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // A side of zero would reach log2 as a zero ratio and give minus infinity.
    if (screenSize.X <= 0.0f || screenSize.Y <= 0.0f) return 1.0f;
    const float widthRatio = screenSize.X / referenceResolution_.X;
    const float heightRatio = screenSize.Y / referenceResolution_.Y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Ratios 2 and 0.5 have logs 1 and -1; a match of 0.5 blends them to 0, so the factor is 1,
    // where a plain average would give 1.25.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

}  // namespace Engine::UI
