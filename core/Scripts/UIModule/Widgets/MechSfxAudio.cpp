#include "core/Scripts/UIModule/Widgets/MechSfxAudio.hpp"

namespace Tarnwell::Scripts::UIModule::MechSfxAudio {
namespace {

Utilities::IAudioService*& Chosen() {
    static Utilities::IAudioService* player = nullptr;
    return player;
}

}  // namespace

Utilities::IAudioService* Player() {
    // With the audio service in this library: `return Chosen() ? Chosen() :
    // Utilities::AudioService::Instance();`
    return Chosen();
}

void SetPlayer(Utilities::IAudioService* player) {
    Chosen() = player;
}

}  // namespace Tarnwell::Scripts::UIModule::MechSfxAudio
