/*
 * Gives the six asynchronous getters one shared waiting path. Each packs its key, default and
 * setter into a closure that calls the matching synchronous getter, and WhenFetched hands that
 * closure to a coroutine that runs it once the fetch has completed. The shared flag in alive_
 * outlives the object, so a suspended wait can tell that its service has ended without touching
 * it.
 */
#include "services/ServiceImplementation/FireBaseRemoteConfig/IRemoteConfig.hpp"

#include <utility>

#include "engine/Async/FrameAwaiters.hpp"

namespace ServiceImplementation::FireBaseRemoteConfig {

// Writes through the shared pointer, so the copies held by waiting coroutines see the change; the
// bool itself lasts until the last of them lets go.
IRemoteConfig::~IRemoteConfig() { *alive_ = false; }

// Static, with alive taken by value, so the coroutine's frame owns its own share of the flag and
// does not depend on the object to read it.
Engine::Async::Task<> IRemoteConfig::WaitThenDeliver(std::shared_ptr<bool> alive, IRemoteConfig* self,
                                                     std::function<void()> deliver) {
    // The flag must be tested first: the short circuit keeps self from being dereferenced after
    // the object has ended, and a dead object also ends the wait.
    std::function<bool()> ready = [alive, self] { return !*alive || self->IsConfigFetchedSucceed(); };
    co_await Engine::Async::WaitUntil(std::move(ready));
    // The wait ends for either reason, so the flag is read again; deliver captures a raw this and
    // may run only while the object lives.
    if (!*alive) co_return;
    deliver();
}

void IRemoteConfig::WhenFetched(std::function<void()> deliver) {
    WaitThenDeliver(alive_, this, std::move(deliver)).Forget();
}

void IRemoteConfig::GetRemoteConfigStringValueAsync(std::string key, std::function<void(std::string)> setter,
                                                    std::string defaultValue) {
    // The closure owns key and default as strings because the caller has long returned when the
    // synchronous getter takes views of them.
    WhenFetched([this, key = std::move(key), setter = std::move(setter), defaultValue = std::move(defaultValue)] {
        setter(GetRemoteConfigStringValue(key, defaultValue));
    });
}

void IRemoteConfig::GetRemoteConfigBoolValueAsync(std::string key, std::function<void(bool)> setter,
                                                  bool defaultValue) {
    WhenFetched([this, key = std::move(key), setter = std::move(setter), defaultValue] {
        setter(GetRemoteConfigBoolValue(key, defaultValue));
    });
}

void IRemoteConfig::GetRemoteConfigLongValueAsync(std::string key, std::function<void(std::int64_t)> setter,
                                                  std::int64_t defaultValue) {
    WhenFetched([this, key = std::move(key), setter = std::move(setter), defaultValue] {
        setter(GetRemoteConfigLongValue(key, defaultValue));
    });
}

void IRemoteConfig::GetRemoteConfigDoubleValueAsync(std::string key, std::function<void(double)> setter,
                                                    double defaultValue) {
    WhenFetched([this, key = std::move(key), setter = std::move(setter), defaultValue] {
        setter(GetRemoteConfigDoubleValue(key, defaultValue));
    });
}

void IRemoteConfig::GetRemoteConfigIntValueAsync(std::string key, std::function<void(std::int32_t)> setter,
                                                 std::int32_t defaultValue) {
    WhenFetched([this, key = std::move(key), setter = std::move(setter), defaultValue] {
        setter(GetRemoteConfigIntValue(key, defaultValue));
    });
}

void IRemoteConfig::GetRemoteConfigFloatValueAsync(std::string key, std::function<void(float)> setter,
                                                   float defaultValue) {
    WhenFetched([this, key = std::move(key), setter = std::move(setter), defaultValue] {
        setter(GetRemoteConfigFloatValue(key, defaultValue));
    });
}

}  // namespace ServiceImplementation::FireBaseRemoteConfig
