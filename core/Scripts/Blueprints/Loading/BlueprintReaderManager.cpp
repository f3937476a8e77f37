#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"

#include <exception>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintAttributes.hpp"
#include "core/Scripts/Utilities/MD5Utils.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Async/Threading.hpp"
#include "engine/Async/WhenAll.hpp"
#include "engine/Core/Ascii.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Storage/Files.hpp"

namespace Blueprints {

using Tarnwell::Scripts::Utilities::LogLevel;

namespace {

constexpr const char* Tag = "[BlueprintReader] ";

// Runs `log` with the exception an exception_ptr holds.
template <class F>
void WithException(const std::exception_ptr& error, F log) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log(e);
    } catch (...) {
        log(Engine::InvalidOperationException("An unknown error ended the blueprint load."));
    }
}

// A file's digest is the published one: hexadecimal digits compare in either
// letter case (services answer in lower case as often as in upper). A file
// that could not be read (no digest) matches nothing.
bool SameDigest(std::string_view fileDigest, std::string_view published) {
    return !fileDigest.empty() && Engine::Ascii::EqualsIgnoreCase(fileDigest, published);
}

}  // namespace

BlueprintReaderManager::BlueprintReaderManager(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService,
    Engine::DI::DiContainer& container,
    Tarnwell::Scripts::Utilities::IHandleUserDataServices& handleUserDataServices,
    std::shared_ptr<BlueprintConfig> blueprintConfig, std::shared_ptr<FetchBlueprintInfo> fetchBlueprintInfo,
    std::shared_ptr<BlueprintDownloader> blueprintDownloader)
    : signalBus_(&signalBus),
      logService_(&logService),
      container_(&container),
      handleUserDataServices_(&handleUserDataServices),
      blueprintConfig_(std::move(blueprintConfig)),
      fetchBlueprintInfo_(std::move(fetchBlueprintInfo)),
      blueprintDownloader_(std::move(blueprintDownloader)),
      readBlueprintProgressSignal_(std::make_shared<ReadBlueprintProgressSignal>()) {}

const BlueprintConfig& BlueprintReaderManager::Config() const {
    if (blueprintConfig_ == nullptr)
        throw Engine::InvalidOperationException(
            "The blueprint settings (BlueprintConfig) are not in the kit configuration.");
    return *blueprintConfig_;
}

bool BlueprintReaderManager::ArchiveExists() const {
    return Engine::Storage::Files::Exists(Config().BlueprintZipFilepath());
}

Engine::Async::Task<> BlueprintReaderManager::LoadBlueprint() {
    logService_->Log(std::string(Tag) + "Start loading", LogLevel::LOG);
    const BlueprintConfig& config = Config();
    auto raw = std::make_shared<RawTableMap>();

    if (config.IsResourceMode()) {
        signalBus_->Fire(LoadBlueprintDataProgressSignal(1.0f));
    } else {
        // Calls are made before their awaits throughout: temporaries inside an
        // await expression are not safe with this compiler.
        auto asked = fetchBlueprintInfo_->GetBlueprintInfo(config.FetchBlueprintUri());
        std::shared_ptr<BlueprintInfoData> info = co_await asked;
        if (info == nullptr) info = std::make_shared<BlueprintInfoData>();

        auto cached = IsCachedBlueprintUpToDate(info->Url, info->Hash);
        bool current = co_await cached;
        if (!current) {
            auto downloaded = DownloadBlueprint(info);
            current = co_await downloaded;
        }
        // The description is stored only for the archive actually in place; a
        // download that failed keeps the older archive and its description.
        if (current) {
            auto saved = SaveBlueprintInfo(info);
            co_await saved;
        }

        if (ArchiveExists()) {
            std::exception_ptr failure;
            try {
                auto unpacked = UnzipBlueprint();
                *raw = co_await unpacked;
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                WithException(failure, [&](const std::exception& e) {
                    logService_->Exception(e, std::string(Tag) + "The table archive " +
                                                  config.BlueprintZipFilepath() +
                                                  " cannot be read, the packaged tables are read instead");
                });
                raw->Clear();
            }
        }
    }

    auto reads = ReadAllBlueprint(std::move(raw));
    co_await reads;
    logService_->Log(std::string(Tag) + "All blueprint are loaded", LogLevel::LOG);
    signalBus_->Fire(LoadBlueprintDataSucceedSignal{});
}

Engine::Async::Task<bool> BlueprintReaderManager::IsCachedBlueprintUpToDate(std::string url,
                                                                            std::string hash) {
    auto load = handleUserDataServices_->Load<BlueprintInfoData>();
    std::shared_ptr<BlueprintInfoData> stored = co_await load;
    if (stored == nullptr || stored->Url != url) co_return false;
    // No archive yet is simply not up to date (the hash of a missing file
    // would only add an error line).
    if (!ArchiveExists()) co_return false;
    co_return SameDigest(
        Tarnwell::Scripts::Utilities::MD5Utils::GetMD5HashFromFile(Config().BlueprintZipFilepath()), hash);
}

Engine::Async::Task<bool> BlueprintReaderManager::DownloadBlueprint(std::shared_ptr<BlueprintInfoData> info) {
    const std::string target = Config().BlueprintZipFilepath();
    if (info->Url.empty()) {
        logService_->Error(std::string(Tag) + "No table archive address is known; the tables in use stay");
        co_return false;
    }
    LoadBlueprintDataProgressSignal progress(0.0f);
    signalBus_->Fire(progress);

    // The download goes beside the archive and replaces it only once its MD5
    // is the one the service announced.
    const std::string download = target + ".download";
    std::exception_ptr failure;
    try {
        Engine::Storage::Files::CreateDirectories(std::filesystem::path(target).parent_path());
        BlueprintDownloader::ProgressCallback report = [this, &progress](std::int64_t received,
                                                                         std::int64_t total) {
            progress.SetPercent(total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0.0f);
            signalBus_->Fire(progress);
        };
        auto transfer = blueprintDownloader_->DownloadBlueprintAsync(info->Url, download, std::move(report));
        co_await transfer;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Engine::Storage::Files::Remove(download);
        WithException(failure, [&](const std::exception& e) {
            logService_->Exception(e, std::string(Tag) + "The table archive could not be downloaded from " +
                                          info->Url + "; the tables in use stay");
        });
        co_return false;
    }

    const std::string hash = Tarnwell::Scripts::Utilities::MD5Utils::GetMD5HashFromFile(download);
    if (!SameDigest(hash, info->Hash)) {
        Engine::Storage::Files::Remove(download);
        logService_->Error(std::string(Tag) + "The downloaded table archive has the MD5 " + hash + ", not " +
                           info->Hash + "; it is discarded and the tables in use stay");
        co_return false;
    }
    std::error_code error;
    std::filesystem::rename(download, target, error);
    if (error) {
        Engine::Storage::Files::Remove(download);
        logService_->Error(std::string(Tag) + "The downloaded table archive could not replace " + target +
                           ": " + error.message());
        co_return false;
    }
    co_return true;
}

Engine::Async::Task<> BlueprintReaderManager::SaveBlueprintInfo(std::shared_ptr<BlueprintInfoData> info) {
    // The store's own record takes the new values: saving a separate object
    // would leave the cached old one to be written back by the next full save.
    auto load = handleUserDataServices_->Load<BlueprintInfoData>();
    std::shared_ptr<BlueprintInfoData> stored = co_await load;
    if (stored == nullptr) stored = info;
    if (stored != info) {
        stored->Version = info->Version;
        stored->Hash = info->Hash;
        stored->Url = info->Url;
    }
    handleUserDataServices_->Save(stored, true).Forget();
}

Engine::Async::Task<RawTableMap> BlueprintReaderManager::UnzipBlueprint() {
    // The read is made before the await: temporaries inside an await
    // expression are not safe with this compiler.
    auto read = [archive = Config().BlueprintZipFilepath(), fileType = Config().BlueprintFileType()] {
        return ReadBlueprintArchive(archive, fileType);
    };
    Engine::Async::Task<RawTableMap> unpacked = Engine::Async::RunOnPool(std::move(read));
    RawTableMap tables = co_await unpacked;
    co_return tables;
}

Engine::Async::Task<> BlueprintReaderManager::ReadAllBlueprint(std::shared_ptr<const RawTableMap> raw) {
    if (!ArchiveExists())
        logService_->Warning(std::string(Tag) + Config().BlueprintZipFilepath() +
                             " is not exists!!!, Continue load from resource");

    const Engine::Reflection::TypeRegistry& registry = container_->Registry();
    const auto types = registry.DerivedTypes<IGenericBlueprintReader>();
    {
        std::lock_guard lock(readBlueprintProgressSignal_->Lock());
        readBlueprintProgressSignal_->MaxBlueprint = static_cast<std::int32_t>(types.size());
        readBlueprintProgressSignal_->CurrentProgress = 0;
        signalBus_->Fire(*readBlueprintProgressSignal_);
    }

    std::vector<Engine::Async::Task<>> reads;
    for (const Engine::Reflection::TypeInfo* type : types) {
        std::shared_ptr<void> object = container_->TryResolve(type->Id);
        if (object == nullptr) {
            logService_->Log("Can not resolve blueprint " + type->Name, LogLevel::LOG);
            continue;
        }
        auto table = std::static_pointer_cast<IGenericBlueprintReader>(
            registry.Cast(object, type->Id, Engine::Reflection::TypeIdOf<IGenericBlueprintReader>()));
        reads.push_back(OpenReadBlueprint(std::move(table), type, raw));
    }
    co_await Engine::Async::WhenAll(reads);
}

Engine::Async::Task<> BlueprintReaderManager::OpenReadBlueprint(
    std::shared_ptr<IGenericBlueprintReader> table, const Engine::Reflection::TypeInfo* type,
    std::shared_ptr<const RawTableMap> raw) {
    co_await Engine::Async::SwitchToThreadPool();
    std::exception_ptr failure;
    try {
        const auto* attribute = container_->Registry().GetAttribute<BlueprintReaderAttribute>(type->Id);
        if (attribute == nullptr) {
            logService_->Warning(std::string(Tag) + "Class " + type->FullName +
                                 " does not have BlueprintReaderAttribute yet");
        } else if (attribute->BlueprintScope != BlueprintScope::Server) {
            const BlueprintConfig& config = Config();
            std::string text;
            if (config.IsResourceMode() || attribute->IsLoadFromResource) {
                auto packaged = LoadPackagedText(attribute->DataPath);
                text = co_await packaged;
            } else if (const std::string* packed =
                           raw->Find(attribute->DataPath + config.BlueprintFileType())) {
                text = *packed;
            } else {
                logService_->Warning(std::string(Tag) + "Blueprint " + attribute->DataPath +
                                     " is not exists at the local folder, try to load from resource folder");
                auto packaged = LoadPackagedText(attribute->DataPath);
                text = co_await packaged;
            }

            if (text.empty()) {
                logService_->Warning(std::string(Tag) + "Unable to load " + attribute->DataPath + " from " +
                                     (attribute->IsLoadFromResource ? "resource folder" : "local folder") +
                                     "!!!");
            } else {
                auto parse = table->DeserializeFromCsv(text);
                co_await parse;
                std::lock_guard lock(readBlueprintProgressSignal_->Lock());
                ++readBlueprintProgressSignal_->CurrentProgress;
                signalBus_->Fire(*readBlueprintProgressSignal_);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Engine::Async::SwitchToMainThread();
    // A table that fails is logged on its own and left empty; the others go on.
    if (failure) WithException(failure, [&](const std::exception& e) { logService_->Exception(e); });
}

Engine::Async::Task<std::string> BlueprintReaderManager::LoadPackagedText(std::string dataPath) {
    co_await Engine::Async::SwitchToMainThread();
    std::string text;
    try {
        const auto asset = Engine::Assets::Resources::LoadText(Config().ResourceBlueprintPath() + dataPath);
        if (asset == nullptr)
            throw Engine::IOException("No text asset " + Config().ResourceBlueprintPath() + dataPath +
                                      " in the resources.");
        text = asset->Text();
    } catch (const std::exception& error) {
        logService_->Exception(error, "Load " + dataPath + " blueprint error!!!");
    }
    co_await Engine::Async::SwitchToThreadPool();
    co_return text;
}

}  // namespace Blueprints
