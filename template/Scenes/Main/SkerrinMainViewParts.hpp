#pragma once
// The pieces the main-scene screens share beyond the view kit: the coin
// counter in its top-right corner, the corner placement of the top bar, the
// board's mark under a title, the rounded ads button, and the star, glow,
// bar and ad-slot pieces of the end-of-level screens. Positions are canvas
// units from the parent's middle, y up, on the 1080 x 1920 portrait canvas.
#include <string>

#include "engine/Math/Vector2.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Slider.hpp"
#include "template/Scenes/Common/SkerrinAdsButton.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Scenes/Common/SkerrinSettingButtonView.hpp"
#include "template/Scenes/Common/SkerrinStarRateView.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::ViewParts {

// The reference canvas.
inline constexpr float CanvasWidth = 1080.0f;
inline constexpr float CanvasHeight = 1920.0f;
// The top bar: its row's centre below the top edge, and the margin at the sides.
inline constexpr float TopRowY = CanvasHeight / 2.0f - 120.0f;
inline constexpr float SideMargin = 40.0f;

// The centre that puts a piece of `size` `margin` in from the left (-1) or
// right (+1) edge, at height y.
Engine::Vector2 AtSide(int side, Engine::Vector2 size, float y);

// The view kit's coin counter, in the top-right corner.
inline constexpr Engine::Vector2 CoinCounterSize{340.0f, 110.0f};
SkerrinCurrencyView* CoinCounter(Engine::Transform* parent);

// The settings button in the top-left corner: a gear that unfolds music,
// sound and vibration switches below it.
SkerrinSettingButtonView* SettingButton(Engine::Transform* parent);

// Three rounded cells in white, yellow and red.
void BoardMark(Engine::Transform* parent, Engine::Vector2 position, float cellSize);

// The view kit's round button with its label at `fontSize`: the main calls
// to action of the home and end-of-level screens.
Engine::UI::Button* BigButton(const char* name, Engine::Transform* parent, const char* label,
                              const ViewKit::ButtonStyle& style, Engine::Vector2 size,
                              Engine::Vector2 position, int fontSize);

// A rounded ads button (the placement's rewarded ad): the view kit's button
// in the ads button's class, with a play mark after its label.
SkerrinAdsButton* AdsButton(const std::string& name, Engine::Transform* parent, const std::string& label,
                            const ViewKit::ButtonStyle& style, Engine::Vector2 size, Engine::Vector2 position);

// Rays of light turning round their centre.
Engine::UI::Image* LightGlow(Engine::Transform* parent, Engine::Vector2 position);

// Three stars, the middle one larger and higher: an off star each, its on
// star over it.
SkerrinStarRateView* StarRow(Engine::Transform* parent, Engine::Vector2 position);

// A rounded bar filled in yellow from the left.
Engine::UI::Slider* ProgressBar(Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 position);

// Where a medium-rectangle ad shows: a framed slot with a quiet label.
void AdSlot(Engine::Transform* parent, Engine::Vector2 position);

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::ViewParts
