#include "engine/Core/SystemRandom.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Core/Errors.hpp"

namespace Engine::SystemRandom {

void Fill(std::span<std::uint8_t> bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // Large requests may come back in parts; a signal may cut one short.
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw IOException(std::string("The system's random source failed: ") + std::strerror(errno));
        }
        filled += static_cast<std::size_t>(got);
    }
}

}  // namespace Engine::SystemRandom
