#pragma once
// The audio module in one include: clips, sources, the listener's pause, the
// device and its back ends, the sound manager and WAV files.

// IAudioBackend: what actually makes the sound
#include "engine/Audio/AudioBackend.hpp"
// AudioClip: a named sound of decoded 16-bit samples
#include "engine/Audio/AudioClip.hpp"
// AudioDevice: the process output, its back end and the playing sources
#include "engine/Audio/AudioDevice.hpp"
// AudioGroup: the mixer group a sound plays in
#include "engine/Audio/AudioGroup.hpp"
// AudioListener: the listener's pause that holds every source
#include "engine/Audio/AudioListener.hpp"
// AudioSource: the sound-source component of a scene object
#include "engine/Audio/AudioSource.hpp"
// AudioSourceState: a clip, volume and loop with play and stop
#include "engine/Audio/AudioSourceState.hpp"
// RecordingAudioBackend: the silent back end that records calls
#include "engine/Audio/RecordingAudioBackend.hpp"
// SdlMixerBackend: sound through SDL2_mixer channels
#include "engine/Audio/SdlMixerBackend.hpp"
// SoundManager: the sounds the audio service plays
#include "engine/Audio/SoundManager.hpp"
// WavCodec, PcmData: RIFF/WAVE reading and writing
#include "engine/Audio/WavCodec.hpp"
