#pragma once
// Level files to LevelDataState and back. Loading checks every rule the board
// relies on (LevelValidator::CheckInvariants) and refuses a level that breaks
// one, so the board never reads outside its arrays.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "game/Data/LevelDataState.hpp"

namespace Velmora::Tappel::Data {

// A refused level file. The message names the asset key, the level number
// when it could be read, and every broken rule, for example:
//   Level asset 'Level_7' (Level 7) is refused: ArrayBox[2] has 4 cells, ...
class LevelDataException : public Engine::FormatException {
public:
    LevelDataException(std::string assetKey, std::vector<std::string> errors, const std::string& message)
        : FormatException(message), assetKey_(std::move(assetKey)), errors_(std::move(errors)) {}
    const char* TypeName() const noexcept override { return "LevelDataException"; }

    const std::string& AssetKey() const noexcept { return assetKey_; }
    const std::vector<std::string>& Errors() const noexcept { return errors_; }

private:
    std::string assetKey_;
    std::vector<std::string> errors_;
};

namespace LevelDataLoader {

// Parses and checks a level file. `assetKey` (the level table's PrefabName)
// only names the level in the error. Throws LevelDataException when the text
// is not JSON, a member has the wrong type, or a rule is broken.
LevelDataState Load(std::string_view jsonText, std::string_view assetKey);

// The file text of a level: members in their declared order, two-space
// indentation, one pattern row and one hint per line, ending in a line break.
std::string ToJsonText(const LevelDataState& level);

}  // namespace LevelDataLoader
}  // namespace Velmora::Tappel::Data
