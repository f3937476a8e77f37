#pragma once
// Bytes from the operating system's random source (getrandom). Unlike the
// engine's generator (Random), it is never seeded and never repeats across
// processes or devices: it is for identifiers that must be unique, such as an
// install or a session id, not for gameplay draws that tests replay.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine::SystemRandom {

// Fills bytes; callable from any thread. Throws IOException when the system
// has no random source to give (never on a working Linux).
void Fill(std::span<std::uint8_t> bytes);

}  // namespace Engine::SystemRandom
