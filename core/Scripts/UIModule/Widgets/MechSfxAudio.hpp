#pragma once
// Where the button feedback widgets send their sounds: the audio service's
// static instance (AudioService::Instance()), unless another service was set
// with SetPlayer (tests, tools without the kit's container).
#include "core/Scripts/Utilities/AudioService/IAudioService.hpp"

namespace Tarnwell::Scripts::UIModule::MechSfxAudio {

// The service set with SetPlayer, else AudioService::Instance(); null when
// there is neither.
Utilities::IAudioService* Player();
// Points the widgets at a service (null: back to AudioService::Instance()).
void SetPlayer(Utilities::IAudioService* player);

}  // namespace Tarnwell::Scripts::UIModule::MechSfxAudio
