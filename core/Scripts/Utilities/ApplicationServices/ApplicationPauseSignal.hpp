#pragma once
// Fired on every application pause (true) and resume (false). The minimise
// service fires one shared instance, changed in place: read it during the call.
namespace Tarnwell::Scripts::Utilities {

struct ApplicationPauseSignal {
    ApplicationPauseSignal() = default;
    explicit ApplicationPauseSignal(bool pauseStatus) : PauseStatus(pauseStatus) {}

    bool PauseStatus = false;
};

}  // namespace Tarnwell::Scripts::Utilities
