/*
 * String constants for action ids and for locations, which the queue services compare by exact
 * text.
 */
#pragma once
// Well-known action ids and locations.
namespace Tarnwell::Scripts::UIModule::GameQueueActionParam {

// Within one location an id is unique among the waiting entries: queuing it again replaces the
// earlier action.
inline constexpr const char* SHOW_POPUP_LOGIN_REWARD_ACTION = "ShowPopupLoginRewardAction";
inline constexpr const char* PLAY_FILLUP_LEAGUE_PROGRESS_ACTION = "PlayFillUpLeagueProgressAction";
inline constexpr const char* PLAY_LEADERBOARD_SHORTCUT_ACTION = "PlayLeaderBoardShortCutAction";
inline constexpr const char* PLAY_NEW_CHEST_ACTION = "PlayNewChestAction";
inline constexpr const char* PLAY_NEW_STAR_CHEST_ACTION = "PlayNewStarChestAction";
inline constexpr const char* FETCH_CLAN_INFO_ACTION = "FetchClanInfoAction";
inline constexpr const char* CAMPAIGN_FAST_FORWARD_UNLOCK = "CampaignFastForwardUnlock";
// A queue kept under one of these names runs only while the active screen's ScreenId is the same
// string.
inline constexpr const char* LOCATION_BASE_MAIN = "Base:Main";
inline constexpr const char* LOCATION_BASE_CLAN = "Base:Clan";

}  // namespace Tarnwell::Scripts::UIModule::GameQueueActionParam
