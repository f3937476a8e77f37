/*
 * Checks that vibration requests are recorded in order on a desktop, where nothing can vibrate.
 * Each call becomes a VibrationCall with a kind and the arguments that belong to it, and the tests
 * compare these records as whole values. The desktop version keeps a limited history, and a
 * separate fake lets a test choose whether a vibrator is present.
 */
#include "engine/Sdk/Vibration.hpp"

#include <gtest/gtest.h>

namespace VibrationTest {
namespace {

using namespace Engine::Sdk;

// Builds the expected record of a call without arguments. The other fields keep their defaults, so
// the comparison also fails if the implementation fills in a field that doesn't belong to the
// kind.
VibrationCall Call(VibrationCallKind kind) {
    VibrationCall call;
    call.Kind = kind;
    return call;
}

TEST(VibrationSdk, DesktopHasNoVibratorAndRecordsWhatItWasAsked) {
    Vibration::ResetForTests();
    const std::shared_ptr<IVibrationSdk> vibration = Vibration::Current();
    ASSERT_NE(dynamic_cast<DesktopVibrationSdk*>(vibration.get()), nullptr);

    vibration->Init();
    // The question itself is recorded as well, which is why HasVibrator appears in the expected
    // list.
    EXPECT_FALSE(vibration->HasVibrator());
    vibration->VibratePop();
    vibration->VibratePeek();
    vibration->VibrateNope();
    vibration->Vibrate();
    // The argument type chooses the overload: a single integer is a duration, while the list below
    // is a pattern followed by its repeat value.
    vibration->VibrateAndroid(std::int64_t{40});
    vibration->VibrateAndroid(std::vector<std::int64_t>{0, 100, 50, 100}, 1);
    vibration->CancelAndroid();

    VibrationCall timed = Call(VibrationCallKind::Milliseconds);
    timed.Milliseconds = 40;
    VibrationCall pattern = Call(VibrationCallKind::Pattern);
    pattern.Pattern = {0, 100, 50, 100};
    pattern.Repeat = 1;
    const std::vector<VibrationCall> expected = {Call(VibrationCallKind::Init),
                                                 Call(VibrationCallKind::HasVibrator),
                                                 Call(VibrationCallKind::Pop),
                                                 Call(VibrationCallKind::Peek),
                                                 Call(VibrationCallKind::Nope),
                                                 Call(VibrationCallKind::Vibrate),
                                                 timed,
                                                 pattern,
                                                 Call(VibrationCallKind::Cancel)};
    // The interface doesn't offer the history, so the object is cast back to its concrete type,
    // which the assertion at the top has confirmed.
    EXPECT_EQ(dynamic_cast<DesktopVibrationSdk&>(*vibration).Calls(), expected);
}

TEST(VibrationSdk, DesktopKeepsOnlyTheRecentCallsOfALongRun) {
    DesktopVibrationSdk vibration;
    // Each duration equals its call number, so the surviving records show which calls were
    // dropped.
    for (std::size_t i = 0; i < DesktopVibrationSdk::HistoryLimit + 10; ++i) {
        vibration.VibrateAndroid(static_cast<std::int64_t>(i));
    }
    const std::vector<VibrationCall> calls = vibration.Calls();
    ASSERT_EQ(calls.size(), DesktopVibrationSdk::HistoryLimit);
    // Calls 0 to 9 have been pushed out by the ten calls beyond the limit. The oldest one left is
    // 10 and the newest is HistoryLimit + 9.
    EXPECT_EQ(calls.front().Milliseconds, 10);
    EXPECT_EQ(calls.back().Milliseconds, static_cast<std::int64_t>(DesktopVibrationSdk::HistoryLimit + 9));
}

TEST(VibrationSdk, RecordingFakeAnswersAsSet) {
    RecordingVibrationSdk fake;
    // The fake has a vibrator until told otherwise, unlike the desktop version.
    EXPECT_TRUE(fake.HasVibrator());
    fake.SetHasVibrator(false);
    EXPECT_FALSE(fake.HasVibrator());
    // Both questions are recorded, but SetHasVibrator is test setup and leaves no record.
    EXPECT_EQ(fake.Calls().size(), 2u);
}

}  // namespace
}  // namespace VibrationTest
