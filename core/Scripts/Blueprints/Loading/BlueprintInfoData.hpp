#pragma once
// The description of the table archive last saved on the device, kept in the
// user-data store ("LD-BlueprintInfoData") across restarts.
#include <string>

#include "core/Scripts/Models/ILocalData.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Blueprints {

class BlueprintInfoData : public Tarnwell::Scripts::Models::ILocalData {
public:
    std::string Version;
    // The archive's MD5 as 32 upper-case hexadecimal digits.
    std::string Hash;
    // Where the archive is downloaded from.
    std::string Url;

    void Init() override {}

    TAPPEL_FIELDS(BlueprintInfoData, TAPPEL_FIELD(Version), TAPPEL_FIELD(Hash), TAPPEL_FIELD(Url))
};

}  // namespace Blueprints
