/*
 * Turns vibration calls into records in a mutex-guarded history, and holds the slot that hands out
 * the plugin in use. Each call builds a VibrationCall and ends in the Record overload that appends
 * it. The slot makes a DesktopVibrationSdk on the first Current() and again after a reset to null.
 */
#include "engine/Sdk/Vibration.hpp"

#include <utility>

#include "engine/Sdk/SdkSlot.hpp"

namespace Engine::Sdk {

VibrationRecorder::VibrationRecorder(bool hasVibrator, std::size_t limit)
    : limit_(limit), hasVibrator_(hasVibrator) {}

void VibrationRecorder::VibrateAndroid(std::int64_t milliseconds) {
    VibrationCall call;
    call.Kind = VibrationCallKind::Milliseconds;
    call.Milliseconds = milliseconds;
    Record(std::move(call));
}

void VibrationRecorder::VibrateAndroid(const std::vector<std::int64_t>& pattern, int repeat) {
    VibrationCall call;
    call.Kind = VibrationCallKind::Pattern;
    call.Pattern = pattern;
    call.Repeat = repeat;
    Record(std::move(call));
}

// The question itself is recorded before it is answered. Record takes and releases mutex_ on its
// own, so the lock here must come after it: the mutex is not recursive.
bool VibrationRecorder::HasVibrator() {
    Record(VibrationCallKind::HasVibrator);
    std::lock_guard lock(mutex_);
    return hasVibrator_;
}

std::vector<VibrationCall> VibrationRecorder::Calls() const {
    std::lock_guard lock(mutex_);
    return {calls_.begin(), calls_.end()};
}

void VibrationRecorder::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void VibrationRecorder::SetHasVibratorAnswer(bool hasVibrator) {
    std::lock_guard lock(mutex_);
    hasVibrator_ = hasVibrator;
}

void VibrationRecorder::Record(VibrationCallKind kind) {
    VibrationCall call;
    call.Kind = kind;
    Record(std::move(call));
}

void VibrationRecorder::Record(VibrationCall call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
    // A limit of 0 means unbounded. A call adds one entry, so dropping one is enough: with a limit
    // of 256, the 257th call pushes out the first.
    if (limit_ != 0 && calls_.size() > limit_) calls_.pop_front();
}

namespace {

SdkSlot<IVibrationSdk>& VibrationSlot() {
    static SdkSlot<IVibrationSdk> slot(
        [] { return std::shared_ptr<IVibrationSdk>(std::make_shared<DesktopVibrationSdk>()); });
    return slot;
}

}  // namespace

std::shared_ptr<IVibrationSdk> Vibration::Current() {
    return VibrationSlot().Current();
}

void Vibration::Set(std::shared_ptr<IVibrationSdk> sdk) {
    VibrationSlot().Set(std::move(sdk));
}

}  // namespace Engine::Sdk
