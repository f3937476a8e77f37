/*
 * Feeds bytes, text or a file's content through OpenSSL's EVP digest calls and turns the result
 * into text. Each call makes its own context with NewContext and ends it in Finish, so calls share
 * no state. A failing OpenSSL or file call gives an empty string.
 */
#include "engine/Storage/Md5.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace Engine::Storage::Md5 {
namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// A context that cannot be initialised is freed and returned as null, so callers test one pointer
// for both failures.
Context NewContext() {
    Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) context.reset();
    return context;
}

std::string Finish(EVP_MD_CTX* context) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, digest, &length) != 1) return {};
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(length * 2);
    // High half first: the byte 0x3F becomes "3F".
    for (unsigned int i = 0; i < length; ++i) {
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 0xF];
    }
    return text;
}

}  // namespace

std::string OfBytes(std::span<const std::uint8_t> bytes) {
    Context context = NewContext();
    if (!context || EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1) return {};
    return Finish(context.get());
}

std::string OfText(std::string_view text) {
    return OfBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string OfFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* f) { ::close(*f); });
    struct stat info {};
    // A folder can be opened for reading too, so the kind is checked before the first read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return {};
    Context context = NewContext();
    if (!context) return {};
    unsigned char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            // A signal cut the read short before any data came; the same read is tried again.
            if (errno == EINTR) continue;
            return {};
        }
        // An empty file also ends here and gets the digest of no input, not "".
        if (got == 0) break;
        if (EVP_DigestUpdate(context.get(), chunk, static_cast<std::size_t>(got)) != 1) return {};
    }
    return Finish(context.get());
}

}  // namespace Engine::Storage::Md5
