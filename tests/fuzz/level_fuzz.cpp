// Fuzzes the reading of level files: any text must either load into a level
// that keeps every rule the board relies on, or be refused with
// LevelDataException; a loaded level writes a text that loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/Data/LevelDataLoader.hpp"
#include "game/Data/LevelValidator.hpp"

namespace {

using namespace Velmora::Tappel::Data;

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelDataState level;
    try {
        level = LevelDataLoader::Load(text, "Fuzz");
    } catch (const LevelDataException& error) {
        Check(!error.Errors().empty());
        return 0;
    }
    Check(LevelValidator::CheckInvariants(level).empty());
    Check(level.Column() <= LevelValidator::MaxColumns && level.Row() <= LevelValidator::MaxRows);
    const LevelReport report = LevelValidator::Validate(level);
    Check(report.Columns == level.Column() && report.Rows == level.Row());
    Check(LevelDataLoader::Load(LevelDataLoader::ToJsonText(level), "Fuzz") == level);
    return 0;
}
