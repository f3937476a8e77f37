/*
 * Looks the audio service up afresh for each request, so no pointer is kept here that could
 * outlive it, and forwards the call when there is one.
 */
#include "template/Services/SkerrinSoundServices.hpp"

#include "core/Scripts/Utilities/AudioService/AudioService.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

using Tarnwell::Scripts::Utilities::AudioService;
using Tarnwell::Scripts::Utilities::IAudioService;

IAudioService* SkerrinSoundServices::Audio() {
    return AudioService::Instance();
}

void SkerrinSoundServices::PlaySound(std::string_view key) {
    if (IAudioService* audio = Audio()) audio->PlaySound(key, false);
}

void SkerrinSoundServices::StopSound(std::string_view key) {
    (void)key;
    if (IAudioService* audio = Audio()) audio->StopAllSound();
}

// The name is stored even when no audio service exists, so CurrentPlayList tells what was last
// asked for, not that music is playing.
void SkerrinSoundServices::PlayMusic(std::string_view playList) {
    if (IAudioService* audio = Audio()) audio->PlayPlayList(playList, false);
    currentPlayList_ = std::string(playList);
}

}  // namespace Velmora::Skerrin::Skerrin::Services
