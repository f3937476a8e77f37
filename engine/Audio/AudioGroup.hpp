#pragma once

namespace Engine::Audio {

// Which global volume and pause a voice follows: none for a source's own
// plays, the sound or the music group for what the sound manager plays.
enum class AudioGroup { None, Sound, Music, Count };

}  // namespace Engine::Audio
