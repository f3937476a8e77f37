#pragma once
// Named sounds and music of the template, played through the foundation's
// audio service. The service is reached through its static instance, not
// injected, so code outside the container can play sounds too; while no audio
// service lives, every call does nothing.
//
// A game changes the win, lose or click sound by overriding the key or the
// play operation:
//
//     class MySounds : public SkerrinSoundServices {
//     public:
//         std::string KeySoundWin() const override { return "fanfare"; }
//     };
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwell::Scripts::Utilities {
class IAudioService;
}

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinSoundServices {
public:
    SkerrinSoundServices() = default;
    virtual ~SkerrinSoundServices() = default;

    virtual std::string KeySoundWin() const { return "victory"; }
    virtual std::string KeySoundLose() const { return "lose"; }
    virtual std::string KeySoundClick() const { return "click_button"; }
    virtual void PlaySoundWin() { PlaySound(KeySoundWin()); }
    virtual void PlaySoundLose() { PlaySound(KeySoundLose()); }
    virtual void PlaySoundClick() { PlaySound(KeySoundClick()); }

    // The last play list started; none before the first PlayMusic.
    const std::optional<std::string>& CurrentPlayList() const { return currentPlayList_; }

    // One play of the sound clip stored under key.
    void PlaySound(std::string_view key);
    // Stops every sound that plays; the key is not consulted.
    void StopSound(std::string_view key);
    // Plays the music play list, in order, and remembers it as the current one.
    void PlayMusic(std::string_view playList);

private:
    static Tarnwell::Scripts::Utilities::IAudioService* Audio();

    std::optional<std::string> currentPlayList_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
