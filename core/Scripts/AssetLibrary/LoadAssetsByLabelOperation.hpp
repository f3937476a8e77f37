#pragma once
// A custom operation of the keyed asset system that loads every asset carrying a
// label and enters the loads into the asset library's tables, so that later
// requests of those assets' GUID keys share them:
//
//     auto handle = gameAssets.LoadAssetsByLabelAsync("levels");
//     handle.OnCompleted([](auto done) { for (auto& load : done.Result()) ... });
//
// While it runs, each load is in the loading table under every GUID key that
// locates exactly its asset; once all have finished they move to the loaded
// table. Address keys of the same assets are not entered, nothing is
// registered in a scene's release list, and every location is loaded even when
// its asset is loaded already. The operation completes with the handles in
// location order. A step that fails (a load among them) fails the operation
// with that error: the loads it started are released and its entries leave the
// loading table. A load released meanwhile (by the library) is skipped.
#include <memory>
#include <string>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "engine/Assets/AsyncOperation.hpp"
#include "engine/Async/Task.hpp"

namespace Tarnwell::Scripts::AssetLibrary {

class LoadAssetsByLabelOperation : public Engine::Assets::AsyncOperationBase<LabelLoadResult> {
public:
    // Tables that are not given are new, empty ones.
    explicit LoadAssetsByLabelOperation(std::string label,
                                        std::shared_ptr<HandleTable> loadedDictionary = nullptr,
                                        std::shared_ptr<HandleTable> loadingDictionary = nullptr);

    const HandleTable& LoadedDictionary() const { return *loadedDictionary_; }
    const HandleTable& LoadingDictionary() const { return *loadingDictionary_; }

protected:
    // Starts DoTask and returns without waiting for it.
    void Execute() override;

private:
    Engine::Async::Task<> DoTask(std::shared_ptr<Engine::Assets::AsyncOperation> keepAlive);

    std::string label_;
    std::shared_ptr<HandleTable> loadedDictionary_;
    std::shared_ptr<HandleTable> loadingDictionary_;
};

}  // namespace Tarnwell::Scripts::AssetLibrary
