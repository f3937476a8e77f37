#pragma once
// The device's vibration plugin, as the game calls it.
//
//     auto vibration = Engine::Sdk::Vibration::Current();
//     vibration->Init();
//     if (vibration->HasVibrator()) vibration->VibratePop();
//
// The desktop has no vibrator: the stand-in answers HasVibrator() false, does
// nothing else, and keeps the most recent calls so a developer or a test can
// see what was asked. Tests may install a RecordingVibrationSdk, which can also
// answer as a device with a vibrator. Main thread.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine::Sdk {

class IVibrationSdk {
public:
    virtual ~IVibrationSdk() = default;
    virtual void Init() = 0;
    virtual void VibratePop() = 0;
    virtual void VibratePeek() = 0;
    virtual void VibrateNope() = 0;
    virtual void Vibrate() = 0;
    virtual void VibrateAndroid(std::int64_t milliseconds) = 0;
    // repeat: the index in pattern to repeat from, -1 for no repetition.
    virtual void VibrateAndroid(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void CancelAndroid() = 0;
    virtual bool HasVibrator() = 0;
};

enum class VibrationCallKind { Init, Pop, Peek, Nope, Vibrate, Milliseconds, Pattern, Cancel, HasVibrator };

struct VibrationCall {
    VibrationCallKind Kind = VibrationCallKind::Vibrate;
    std::int64_t Milliseconds = 0;      // Milliseconds
    std::vector<std::int64_t> Pattern;  // Pattern
    int Repeat = -1;                    // Pattern

    bool operator==(const VibrationCall&) const = default;
};

// Keeps what it was asked, in order: every call when unbounded, else the most
// recent ones up to the limit.
class VibrationRecorder : public IVibrationSdk {
public:
    explicit VibrationRecorder(bool hasVibrator, std::size_t limit = 0);

    void Init() override { Record(VibrationCallKind::Init); }
    void VibratePop() override { Record(VibrationCallKind::Pop); }
    void VibratePeek() override { Record(VibrationCallKind::Peek); }
    void VibrateNope() override { Record(VibrationCallKind::Nope); }
    void Vibrate() override { Record(VibrationCallKind::Vibrate); }
    void VibrateAndroid(std::int64_t milliseconds) override;
    void VibrateAndroid(const std::vector<std::int64_t>& pattern, int repeat) override;
    void CancelAndroid() override { Record(VibrationCallKind::Cancel); }
    bool HasVibrator() override;

    std::vector<VibrationCall> Calls() const;
    void Clear();

protected:
    void SetHasVibratorAnswer(bool hasVibrator);

private:
    void Record(VibrationCallKind kind);
    void Record(VibrationCall call);

    mutable std::mutex mutex_;
    std::deque<VibrationCall> calls_;
    std::size_t limit_;
    bool hasVibrator_;
};

// For tests: every call, and a settable answer to HasVibrator (true at first).
class RecordingVibrationSdk : public VibrationRecorder {
public:
    explicit RecordingVibrationSdk(bool hasVibrator = true) : VibrationRecorder(hasVibrator) {}
    void SetHasVibrator(bool hasVibrator) { SetHasVibratorAnswer(hasVibrator); }
};

// The desktop stand-in: no vibrator; the last HistoryLimit calls are kept.
class DesktopVibrationSdk : public VibrationRecorder {
public:
    static constexpr std::size_t HistoryLimit = 256;
    DesktopVibrationSdk() : VibrationRecorder(false, HistoryLimit) {}
};

// The plugin the game talks to: the desktop stand-in unless one is set.
class Vibration {
public:
    static std::shared_ptr<IVibrationSdk> Current();
    // Null goes back to the desktop stand-in.
    static void Set(std::shared_ptr<IVibrationSdk> sdk);
    static void ResetForTests() { Set(nullptr); }
};

}  // namespace Engine::Sdk
