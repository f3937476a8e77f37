#pragma once
// Where the button feedback widgets send their sounds.
//
// Stand-in until the audio service's class (AudioService, with its static
// Instance()) is in this library: IAudioService is the service's own
// interface, and Player() answers the service set with SetPlayer. Once
// AudioService is here, Player() falls back to AudioService::Instance() when
// none was set (MechSfxAudio.cpp, one line).
#include "core/Scripts/Utilities/AudioService/IAudioService.hpp"

namespace Tarnwell::Scripts::UIModule::MechSfxAudio {

// The service the widgets play through, or null when there is none.
Utilities::IAudioService* Player();
// Points the widgets at a service (null: back to the default).
void SetPlayer(Utilities::IAudioService* player);

}  // namespace Tarnwell::Scripts::UIModule::MechSfxAudio
