#pragma once
// Haptic feedback as the template's screens and game ask for it: three preset
// taps, a timed vibration, a pattern, cancel, and whether the device has a
// vibrator at all. Main thread.
#include <cstdint>
#include <vector>

namespace Velmora::Skerrin::Skerrin::Services {

class IVibrate {
public:
    virtual ~IVibrate() = default;

    virtual void VibratePop() = 0;
    virtual void VibratePeek() = 0;
    virtual void VibrateNope() = 0;
    virtual void VibrateAndroid(std::int64_t milliseconds) = 0;
    // repeat: the index in pattern to repeat from, -1 for no repetition.
    virtual void VibrateAndroid(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void CancelAndroid() = 0;
    virtual bool HasVibrator() = 0;
    virtual void Vibrate() = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
