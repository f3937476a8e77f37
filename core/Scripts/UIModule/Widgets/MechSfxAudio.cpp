/*
 * Picks the audio service for the widgets: a chosen one first, else the shared instance, which is
 * asked for on each call and not stored here.
 */
#include "core/Scripts/UIModule/Widgets/MechSfxAudio.hpp"

#include "core/Scripts/Utilities/AudioService/AudioService.hpp"

namespace Tarnwell::Scripts::UIModule::MechSfxAudio {
namespace {

Utilities::IAudioService*& Chosen() {
    static Utilities::IAudioService* player = nullptr;
    return player;
}

}  // namespace

Utilities::IAudioService* Player() {
    if (Utilities::IAudioService* chosen = Chosen()) return chosen;
    return Utilities::AudioService::Instance();
}

void SetPlayer(Utilities::IAudioService* player) {
    // Only the pointer is kept, so the service must outlive its use here or be replaced by null
    // first.
    Chosen() = player;
}

}  // namespace Tarnwell::Scripts::UIModule::MechSfxAudio
