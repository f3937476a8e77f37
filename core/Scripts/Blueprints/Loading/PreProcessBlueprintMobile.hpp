#pragma once
// Copies the table archive packaged with the app ("Blueprints_v1.0.zip" in the
// streaming assets) into the persistent data folder. Created at start; nothing
// runs it.
#include <string>

#include "engine/Async/Task.hpp"

namespace Blueprints {

class PreProcessBlueprintMobile {
public:
    virtual ~PreProcessBlueprintMobile() = default;

    // Reads the packaged archive and writes it to the persistent data folder
    // under the same name (logging "Load blueprint <source>" and
    // "Move Blueprint To <target>"). A missing archive faults the task.
    virtual Engine::Async::Task<> LoadStreamAsset();

    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_ = "Blueprints_v1.0.zip";
};

}  // namespace Blueprints
