/*
 * Fills the asset catalog by running the sprite, prefab and level registrations, then adding the
 * sounds.
 */
#include "game/Assets/GameAssets.hpp"

#include "engine/Assets/AssetCatalog.hpp"
#include "game/Assets/GamePrefabs.hpp"
#include "game/Assets/GameSprites.hpp"
#include "game/Data/LevelAssets.hpp"
#include "game/Define/StringDefine.hpp"

namespace Velmora::Tappel {

void RegisterGameAssets() {
    GameSprites::Register();
    GamePrefabs::Register();
    Data::RegisterLevelAssets();
    using Engine::Assets::AssetCatalog;
    // A further sound in the same "Sounds" group needs only its key in this list.
    for (const char* sound :
         {StringDefine::SoundGunshot, StringDefine::SoundGameWin, StringDefine::SoundBackgroundHome})
        AssetCatalog::AddAudioClip(sound, "Sounds");
}

}  // namespace Velmora::Tappel
