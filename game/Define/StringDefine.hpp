#pragma once
// The game's fixed texts: pool keys, sound names, the gun animation and the
// level caption format.
namespace Velmora::Tappel {

struct StringDefine {
    static constexpr const char* ObjectLevel = "Level";
    static constexpr const char* ObjectBlock = "Block";
    static constexpr const char* ObjectGunBottom = "GunBottom";
    static constexpr const char* ObjectGunRight = "GunRight";
    static constexpr const char* ObjectHint = "Hint";
    static constexpr const char* SoundGunshot = "Gun";
    static constexpr const char* SoundGameWin = "Win";
    static constexpr const char* SoundBackgroundHome = "Bgm_Home";
    static constexpr const char* AnimationGun = "fire";
    static constexpr const char* AssetPathBulletYellow = "BulletYellow";
    static constexpr const char* AssetPathBulletRed = "BulletRed";
    // {0}: the current level number.
    static constexpr const char* TextLevel = "Level {0}";
};

}  // namespace Velmora::Tappel
