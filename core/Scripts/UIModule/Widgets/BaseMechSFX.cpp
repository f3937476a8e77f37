/*
 * Reduces a chosen clip to its name and plays sounds by that name through whichever service
 * MechSfxAudio::Player() returns; when there is none, the request is dropped without a log entry.
 */
#include "core/Scripts/UIModule/Widgets/BaseMechSFX.hpp"

#include "core/Scripts/UIModule/Widgets/MechSfxAudio.hpp"
#include "engine/Console/Console.hpp"

namespace Tarnwell::Scripts::UIModule {

void BaseMechSFX::ConvertClipToString() {
    if (!obj) return;
    sfxName = obj->Name();
    obj.reset();
}

void BaseMechSFX::OnPlaySfx() {
    if (sfxName.empty()) {
        Engine::Console::LogError(Name() + " missing sfx");
        return;
    }
    if (auto* audio = MechSfxAudio::Player()) audio->PlaySound(sfxName, false);
}

}  // namespace Tarnwell::Scripts::UIModule
