/*
 * Copies one packaged file to the persistent data folder on a pool thread and completes when the
 * write is done.
 */
#include "core/Scripts/Blueprints/Loading/PreProcessBlueprintMobile.hpp"

#include "engine/Async/Threading.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"

namespace Blueprints {

Engine::Async::Task<> PreProcessBlueprintMobile::LoadStreamAsset() {
    const auto source = Engine::Storage::Paths::StreamingAssetsFolder() / fileName_;
    const auto target = Engine::Storage::Paths::PersistentDataFolder() / fileName_;
    Engine::Console::Log("Load blueprint " + source.string());
    // The paths are captured by value, so the pool thread does not touch this object. Reading
    // comes first: if it throws, no folder is made and the target is left alone.
    auto copy = [source, target] {
        const auto bytes = Engine::Storage::Files::ReadAllBytes(source);
        Engine::Console::Log("Move Blueprint To " + target.string());
        Engine::Storage::Files::CreateDirectories(target.parent_path());
        Engine::Storage::Files::WriteAllBytes(target, bytes);
    };
    auto copied = Engine::Async::RunOnPool(std::move(copy));
    co_await copied;
}

}  // namespace Blueprints
