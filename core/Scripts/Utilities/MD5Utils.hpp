#pragma once
// File digests, compared with the table archive's published hash.
#include <string>
#include <string_view>

namespace Tarnwell::Scripts::Utilities::MD5Utils {

// The MD5 digest of the file's bytes as 32 upper-case hexadecimal digits. A
// file that cannot be read (missing, no access, a folder) is written to the
// console as an exception and gives empty text.
std::string GetMD5HashFromFile(std::string_view fileName);

}  // namespace Tarnwell::Scripts::Utilities::MD5Utils
