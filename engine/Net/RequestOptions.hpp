#pragma once
// Limits of one HTTP request. Every request takes them from the client's
// defaults (Http::DefaultOptions, Http::DefaultDownloadOptions) unless the
// caller passes its own.
#include <chrono>
#include <cstdint>

namespace Engine::Net {

struct RequestOptions {
    // Until the connection (and TLS handshake) is up; zero means libcurl's
    // default of 300 seconds.
    std::chrono::milliseconds ConnectTimeout{10'000};
    // The whole request, connection included; zero means no limit.
    std::chrono::milliseconds Timeout{30'000};
    // Bytes of body accepted before the request fails as a data-processing
    // error; zero means no limit.
    std::int64_t MaxBodyBytes = 16 * 1024 * 1024;
    // Redirects followed (to http or https only); zero follows none.
    int MaxRedirects = 10;
};

}  // namespace Engine::Net
