#pragma once
// Plays a named sound, once, through the audio service: the base of the
// button feedback widgets.
#include <memory>
#include <string>

#include "engine/Audio/AudioClip.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::UIModule {

class BaseMechSFX : public Engine::Component {
public:
    // Asset key of the sound to play.
    std::string sfxName;
    // A sound chosen in the editor; ConvertClipToString turns it into sfxName.
    std::shared_ptr<Engine::Audio::AudioClip> obj;

    // sfxName := the name of obj, and obj := none (nothing without obj).
    void ConvertClipToString();

protected:
    // Plays sfxName once; an empty name is logged as an error and plays nothing.
    void OnPlaySfx();
};

}  // namespace Tarnwell::Scripts::UIModule
