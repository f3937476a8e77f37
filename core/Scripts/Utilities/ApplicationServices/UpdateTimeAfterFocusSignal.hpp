#pragma once
// Fired on every resume with the seconds between the last pause and now, on
// the local wall clock: a clock set back while away makes it negative. The
// minimise service fires one shared instance, changed in place.
namespace Tarnwell::Scripts::Utilities {

struct UpdateTimeAfterFocusSignal {
    double MinimizeTime = 0.0;
};

}  // namespace Tarnwell::Scripts::Utilities
