/*
 * Both ways of failing, no regular file at the path or no digest from it, are raised as exceptions
 * inside one try block, so they share a single exit that logs and returns empty text.
 */
#include "core/Scripts/Utilities/MD5Utils.hpp"

#include <filesystem>
#include <system_error>

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Storage/Md5.hpp"

namespace Tarnwell::Scripts::Utilities::MD5Utils {

std::string GetMD5HashFromFile(std::string_view fileName) {
    const std::filesystem::path path{std::string(fileName)};
    try {
        std::error_code error;
        // The error_code overload reports a failed lookup as false instead of throwing, so a
        // missing file and a folder both take this branch.
        if (!std::filesystem::is_regular_file(path, error))
            throw Engine::IOException("Could not find file '" + path.string() + "'.");
        std::string digest = Engine::Storage::Md5::OfFile(path);
        if (digest.empty()) throw Engine::IOException("Could not read file '" + path.string() + "'.");
        return digest;
    } catch (const std::exception& exception) {
        Engine::Console::LogException(exception);
        return {};
    }
}

}  // namespace Tarnwell::Scripts::Utilities::MD5Utils
