#pragma once
// Downloads a table archive to a file, reporting progress.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"

namespace Blueprints {

class BlueprintDownloader {
public:
    using ProgressCallback = std::function<void(std::int64_t received, std::int64_t total)>;

    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&>;
    explicit BlueprintDownloader(Tarnwell::Scripts::Utilities::ILogService& logService)
        : logService_(&logService) {}
    virtual ~BlueprintDownloader() = default;

    // An HTTP GET of the address written to the file (through a temporary
    // file, renamed once complete), with the client's progress reports (bytes
    // received, total bytes; a total of -1 when unknown) handed on. A failure
    // to start is logged and raised again; a failed transfer faults the task.
    virtual Engine::Async::Task<> DownloadBlueprintAsync(std::string blueprintDownloadUrl,
                                                         std::string filePath,
                                                         ProgressCallback onDownloadProgress);

private:
    Tarnwell::Scripts::Utilities::ILogService* logService_;
};

}  // namespace Blueprints
