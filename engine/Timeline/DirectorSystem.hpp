#pragma once
// Moves the playing directors: one system in the Timelines phase of
// PlayerLoop::Main(), registered when the first director is enabled (or by
// EnsureRegistered). Directors are advanced in the order they were enabled,
// over a snapshot: one enabled meanwhile waits for the next frame, one
// disabled meanwhile is skipped. A director whose frame throws is written to
// the console as unhandled; the others go on.
#include <cstddef>

namespace Engine::Timeline {

class PlayableDirector;

class DirectorSystem {
public:
    static void EnsureRegistered();
    // Forgets every enabled director; the system stays registered.
    static void ResetForTests();
    // Directors enabled now.
    static std::size_t ActiveCount();

private:
    friend class PlayableDirector;
    class Registry;
    static void Add(PlayableDirector* director);
    static void Remove(PlayableDirector* director);
    static void Advance(PlayableDirector& director, double deltaTime);
};

}  // namespace Engine::Timeline
