#include "core/Scripts/Blueprints/Loading/BlueprintDownloader.hpp"

#include <exception>

#include "engine/Net/Http.hpp"

namespace Blueprints {

Engine::Async::Task<> BlueprintDownloader::DownloadBlueprintAsync(std::string blueprintDownloadUrl,
                                                                  std::string filePath,
                                                                  ProgressCallback onDownloadProgress) {
    Engine::Async::Task<> transfer;
    try {
        transfer = Engine::Net::Http::Download(std::move(blueprintDownloadUrl), std::move(filePath),
                                               std::move(onDownloadProgress));
    } catch (const std::exception& error) {
        logService_->Exception(error);
        throw;
    }
    // A request refused before it starts (a bad address, a bad path) has
    // faulted already: that is a failure to start.
    if (transfer.IsFaulted()) {
        try {
            std::rethrow_exception(transfer.Exception());
        } catch (const std::exception& error) {
            logService_->Exception(error);
            throw;
        }
    }
    co_await transfer;
}

}  // namespace Blueprints
