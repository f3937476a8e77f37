#pragma once
// MD5 digests as 32 upper-case hexadecimal digits (the form archive hashes are
// compared in).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Engine::Storage::Md5 {

std::string OfBytes(std::span<const std::uint8_t> bytes);
std::string OfText(std::string_view text);
// The digest of the file's content; "" when the file cannot be read.
std::string OfFile(const std::filesystem::path& path);

}  // namespace Engine::Storage::Md5
