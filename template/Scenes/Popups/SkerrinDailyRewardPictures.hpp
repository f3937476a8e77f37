#pragma once
// The daily calendar's reward pictures, painted by code in the board's
// colours: a few coins, a stack, a pile and the week's chest. The daily-reward
// table names them by these keys; a game may register its own pictures under
// the same keys first (keys already in the catalog are kept).
namespace Velmora::Skerrin::Skerrin::Scenes::Popups::SkerrinDailyRewardPictures {

inline constexpr const char* CoinsSmall = "daily_coins_small";
inline constexpr const char* CoinsMedium = "daily_coins_medium";
inline constexpr const char* CoinsLarge = "daily_coins_large";
inline constexpr const char* Chest = "daily_chest";

void Register();

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups::SkerrinDailyRewardPictures
