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
    // A transfer that moves fewer than StallBytesPerSecond for StallTime on
    // end has stalled and fails as timed out, however long Timeout allows
    // (a trickling server would otherwise hold a download for its whole
    // time-out). Whole seconds; zero in either turns the check off.
    std::int64_t StallBytesPerSecond = 100;
    std::chrono::seconds StallTime{20};
};

}  // namespace Engine::Net
