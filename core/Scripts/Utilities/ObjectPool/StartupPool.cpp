/*
 * Creates the configured pools from whichever life-cycle call the mode selects, with both paths
 * and manual calls sharing one run-once flag.
 */
#include "core/Scripts/Utilities/ObjectPool/StartupPool.hpp"

#include "core/Scripts/Utilities/ObjectPool/ObjectPoolExtensions.hpp"

namespace Tarnwell::Scripts::Utilities {

void StartupPool::Awake() {
    if (startupPoolMode_ == StartupPoolMode::WhenCreated) CreateStartupPools();
}

void StartupPool::Start() {
    if (startupPoolMode_ == StartupPoolMode::WhenStarted) CreateStartupPools();
}

void StartupPool::CreateStartupPools() {
    if (startupPoolsCreated_) return;
    // Set before the loop, so a nested call returns at once and a run that ends early is not
    // repeated.
    startupPoolsCreated_ = true;
    for (const StartupPoolModel& entry : startupPools_)
        ObjectPoolExtensions::CreatePool(entry.Template.Get(), entry.Size, nullptr);
}

void StartupPool::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    for (StartupPoolModel& entry : startupPools_) visit(entry.Template);
}

}  // namespace Tarnwell::Scripts::Utilities
