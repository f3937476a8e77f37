#pragma once
// The blueprint settings: a configuration asset listed in the kit
// configuration record. Every value a deployment sets (the information
// service's address, the table version, the mode) is a field of the asset;
// the defaults below apply where it sets nothing.
#include <filesystem>
#include <string>

#include "core/Scripts/Models/IGameConfig.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Blueprints {

class BlueprintConfig : public Tarnwell::Scripts::Models::IGameConfig {
public:
    // The table version asked of the service, and part of the archive's name.
    std::string currentBlueprintVersion = "0.0.1";
    // Read every table from the packaged resources: no service, no archive.
    bool isResourceMode = true;
    // The information service's base address ("https://host"); a setting of
    // the asset, empty by default.
    std::string blueprintServiceAddress;
    // The information request: a full address, or a path under the service
    // address; {0} is the version.
    std::string fetchBlueprintUri = "/api/v1/projects/marrowfen-development/blueprints/{0}/info";
    // Folder of the packaged table texts in the app's resources.
    std::string resourceBlueprintPath = "BlueprintData/";
    // Extension of the table files inside the archive.
    std::string blueprintFileType = ".csv";
    // The app's persistent data folder; set when the asset is enabled.
    std::string persistentDataPath;

    // Runs when the asset is loaded: takes the persistent data folder.
    void OnEnable();

    // Lets the kit configuration record read entries of this type ("$type":
    // "BlueprintConfig"); once is enough, more calls do nothing.
    static void RegisterRecordType();

    // The information request's address, version filled in.
    std::string FetchBlueprintUri() const;
    bool IsResourceMode() const { return isResourceMode; }
    // persistentDataPath + "/Blueprints_v" + version + ".zip".
    virtual std::string BlueprintZipFilepath() const;
    const std::string& ResourceBlueprintPath() const { return resourceBlueprintPath; }
    const std::string& BlueprintFileType() const { return blueprintFileType; }

    TAPPEL_FIELDS(BlueprintConfig, TAPPEL_FIELD(currentBlueprintVersion), TAPPEL_FIELD(isResourceMode),
                  TAPPEL_FIELD(blueprintServiceAddress), TAPPEL_FIELD(fetchBlueprintUri),
                  TAPPEL_FIELD(resourceBlueprintPath), TAPPEL_FIELD(blueprintFileType),
                  TAPPEL_FIELD(persistentDataPath, Engine::Reflection::NeverWritten))
};

}  // namespace Blueprints
