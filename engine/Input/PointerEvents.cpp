/*
 * Keeps the one process-wide list of raycasters, without owning them and without duplicates.
 */
#include "engine/Input/PointerEvents.hpp"

#include <algorithm>

namespace Engine::Input {
namespace {
// Built on first use, so it exists however early a raycaster registers.
std::vector<IRaycaster*>& Raycasters() {
    static std::vector<IRaycaster*> raycasters;
    return raycasters;
}
}  // namespace

void RaycasterRegistry::Add(IRaycaster* raycaster) {
    auto& all = Raycasters();
    if (raycaster && std::find(all.begin(), all.end(), raycaster) == all.end()) all.push_back(raycaster);
}

// Removing a pointer that is not listed changes nothing.
void RaycasterRegistry::Remove(IRaycaster* raycaster) { std::erase(Raycasters(), raycaster); }

const std::vector<IRaycaster*>& RaycasterRegistry::All() { return Raycasters(); }

}  // namespace Engine::Input
