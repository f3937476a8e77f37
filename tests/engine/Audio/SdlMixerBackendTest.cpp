#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/SdlMixerBackend.hpp"

namespace SdlMixerBackendTest {
namespace {

// ctest runs with SDL_AUDIODRIVER=dummy, so SDL's null device stands in for a
// sound card: the mixer really opens, decodes and mixes, and nothing is heard.
TEST(SdlMixerBackend, PlaysManyVoicesOnTheirOwnChannels) {
    std::string error;
    auto backend = Engine::Audio::SdlMixerBackend::Open(error);
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_FALSE(backend->IsSilent());

    auto clip = Engine::Audio::AudioClip::Create("tone", 10 * 22050, 1, 22050);  // long: none ends by itself
    std::vector<Engine::Audio::VoiceId> voices;
    for (Engine::Audio::VoiceId id = 1; id <= 40; ++id) {  // more voices than the first channel allocation
        backend->Start(id, clip, id % 2 == 0, 0.5f);
        voices.push_back(id);
    }
    EXPECT_EQ(Mix_Playing(-1), 40);
    backend->SetVolume(3, 0.1f);
    backend->SetPaused(4, true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    backend->SetPaused(4, false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    for (auto id : voices) backend->Stop(id);
    EXPECT_EQ(Mix_Playing(-1), 0);
    backend->Stop(999);  // unknown voices are ignored

    {
        auto other = Engine::Audio::AudioClip::Create("other", 100, 2, 44100);
        backend->Start(41, other, false, 1.0f);
        backend->Stop(41);
    }
    backend->Start(42, clip, false, 1.0f);  // the expired clip's copy is dropped here
    backend->Close();
    backend->Close();
}

}  // namespace
}  // namespace SdlMixerBackendTest
