#pragma once
// Fills every table class at start-up, once, when the loading screen asks.
//
// Resource mode (the default) reads every table from the packaged text assets
// ("BlueprintData/<name>"). Archive mode first asks the information service
// which archive is current, downloads it unless the copy on the device matches
// the stored description by address and MD5, checks the download against the
// service's MD5 before it replaces anything, and unpacks it on a worker
// thread. Then every table class is parsed in its own worker-thread task, all
// at once, with ReadBlueprintProgressSignal after each table, and
// LoadBlueprintDataSucceedSignal on the main thread at the end.
//
// The load always ends with the success signal: an archive that cannot be
// had (no service answer, a failed or mismatched download, a damaged archive)
// leaves the tables in use (the archive already on the device, else the
// packaged texts), and a table that fails to parse is logged, naming the
// table and the row, and left empty.
#include <memory>
#include <string>

#include "core/Scripts/Blueprints/Loading/BlueprintArchive.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintDownloader.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintInfoData.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "core/Scripts/Blueprints/Loading/FetchBlueprintInfo.hpp"
#include "core/Scripts/Blueprints/Reader/IGenericBlueprintReader.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "core/Scripts/Utilities/UserData/IHandleUserDataServices.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Blueprints {

class BlueprintReaderManager {
public:
    using Inject =
        Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::Utilities::ILogService&,
                         Engine::DI::DiContainer&, Tarnwell::Scripts::Utilities::IHandleUserDataServices&,
                         std::shared_ptr<BlueprintConfig>, std::shared_ptr<FetchBlueprintInfo>,
                         std::shared_ptr<BlueprintDownloader>>;
    BlueprintReaderManager(Engine::DI::SignalBus& signalBus,
                           Tarnwell::Scripts::Utilities::ILogService& logService,
                           Engine::DI::DiContainer& container,
                           Tarnwell::Scripts::Utilities::IHandleUserDataServices& handleUserDataServices,
                           std::shared_ptr<BlueprintConfig> blueprintConfig,
                           std::shared_ptr<FetchBlueprintInfo> fetchBlueprintInfo,
                           std::shared_ptr<BlueprintDownloader> blueprintDownloader);
    virtual ~BlueprintReaderManager() = default;

    // The whole load; starts and ends on the main thread.
    virtual Engine::Async::Task<> LoadBlueprint();
    // The stored description has this address (compared exactly) and the
    // archive on the device this MD5 (hexadecimal digits in either case).
    virtual Engine::Async::Task<bool> IsCachedBlueprintUpToDate(std::string url, std::string hash);
    // The archive's tables, unpacked on a worker thread; none when there is no
    // archive file.
    virtual Engine::Async::Task<RawTableMap> UnzipBlueprint();

    // The read progress the manager fires.
    const ReadBlueprintProgressSignal& ReadProgress() const { return *readBlueprintProgressSignal_; }

private:
    // Downloads and checks the archive the description names; true when the
    // archive file now is that archive.
    Engine::Async::Task<bool> DownloadBlueprint(std::shared_ptr<BlueprintInfoData> info);
    // Makes the stored description the given one and writes it at once.
    Engine::Async::Task<> SaveBlueprintInfo(std::shared_ptr<BlueprintInfoData> info);
    Engine::Async::Task<> ReadAllBlueprint(std::shared_ptr<const RawTableMap> raw);
    Engine::Async::Task<> OpenReadBlueprint(std::shared_ptr<IGenericBlueprintReader> table,
                                            const Engine::Reflection::TypeInfo* type,
                                            std::shared_ptr<const RawTableMap> raw);
    // The packaged text of a table, loaded on the main thread; "" when it
    // cannot be had (logged). Resumes on a worker thread.
    Engine::Async::Task<std::string> LoadPackagedText(std::string dataPath);
    bool ArchiveExists() const;
    const BlueprintConfig& Config() const;

    Engine::DI::SignalBus* signalBus_;
    Tarnwell::Scripts::Utilities::ILogService* logService_;
    Engine::DI::DiContainer* container_;
    Tarnwell::Scripts::Utilities::IHandleUserDataServices* handleUserDataServices_;
    std::shared_ptr<BlueprintConfig> blueprintConfig_;
    std::shared_ptr<FetchBlueprintInfo> fetchBlueprintInfo_;
    std::shared_ptr<BlueprintDownloader> blueprintDownloader_;
    std::shared_ptr<ReadBlueprintProgressSignal> readBlueprintProgressSignal_;
};

}  // namespace Blueprints
