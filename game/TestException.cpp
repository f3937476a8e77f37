/*
 * Throws and catches its own exception in one method, flushing the printed text before the bare
 * throw passes the same object on.
 */
#include "game/TestException.hpp"

#include <cstdio>

#include "engine/Core/Errors.hpp"

namespace Velmora::Tappel {

void TestException::Start() {
    try {
        throw Engine::NullReferenceException(Message);
    } catch (const Engine::NullReferenceException& error) {
        std::printf("%s\n", error.what());
        std::fflush(stdout);
        throw;
    }
}

}  // namespace Velmora::Tappel
