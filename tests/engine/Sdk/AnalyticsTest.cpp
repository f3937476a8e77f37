/*
 * Checks what analytics calls turn into, first as JSON lines written by the desktop implementation
 * and then as typed records kept by a fake. Callers reach either one through Analytics::Current(),
 * which is shared by the whole process and can be replaced with Set. The first test therefore
 * resets it before use, and the second resets it when done.
 */
#include "engine/Sdk/Analytics.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/Sdk/SdkTestSupport.hpp"

namespace AnalyticsTest {
namespace {

using namespace Engine::Sdk;

TEST(AnalyticsSdk, DesktopStandInAppendsOneJsonLinePerCallInOrder) {
    // Comes first, so that the data folder and the fixed clock are in place before any call writes
    // a line.
    TestSupport::SdkTestFolder folder;
    Analytics::ResetForTests();
    const std::shared_ptr<IAnalyticsSdk> sdk = Analytics::Current();
    ASSERT_NE(dynamic_cast<DesktopAnalyticsSdk*>(sdk.get()), nullptr);

    // The clock stands still, so each line opens with this text. The object is left open, and each
    // case supplies the rest.
    const std::string time = R"({"time":"2024-05-01T08:00:00Z",)";
    // Pairs a call with the tail of its line. The lambdas run later, in the loop. The explicit
    // integer types choose the overload and so the key: -3 is written under "int32", while
    // 5000000000 doesn't fit in 32 bits and goes under "int64".
    const std::vector<std::pair<std::function<void()>, std::string>> calls = {
        {[&] { sdk->SetUserId("u-1"); }, R"("call":"SetUserId","userId":"u-1"})"},
        {[&] { sdk->SetUserProperty("device_model", "\"PC\""); },
         R"("call":"SetUserProperty","name":"device_model","value":"\"PC\""})"},
        {[&] { sdk->LogEvent("game_launched"); }, R"("call":"LogEvent","event":"game_launched"})"},
        {[&] { sdk->LogEvent("e", "p", "text"); },
         R"("call":"LogEvent","event":"e","parameter":{"name":"p","text":"text"}})"},
        {[&] { sdk->LogEvent("e", "p", std::int32_t{-3}); },
         R"("call":"LogEvent","event":"e","parameter":{"name":"p","int32":-3}})"},
        {[&] { sdk->LogEvent("e", "p", std::int64_t{5'000'000'000}); },
         R"("call":"LogEvent","event":"e","parameter":{"name":"p","int64":5000000000}})"},
        {[&] { sdk->LogEvent("e", "p", 0.1); },
         R"("call":"LogEvent","event":"e","parameter":{"name":"p","double":0.1}})"},
        // The list form keeps its order and widens 32-bit integers.
        {[&] {
             sdk->LogEvent("ad", {{"b", std::int32_t{7}}, {"a", 2.5}, {"c", std::string("x")}});
         },
         R"("call":"LogEvent","event":"ad","parameters":[{"name":"b","int64":7},{"name":"a","double":2.5},)"
         R"({"name":"c","text":"x"}]})"},
        // A text that is not UTF-8 is written, not lost.
        {[&] { sdk->LogEvent("bad\xff"); }, "\"call\":\"LogEvent\",\"event\":\"bad\xEF\xBF\xBD\"}"},
    };

    std::vector<std::string> expected;
    for (const auto& [call, line] : calls) {
        call();
        expected.push_back(time + line);
    }
    // Compares the whole file, so an extra, missing or reordered line fails too.
    EXPECT_EQ(TestSupport::ReadLines(folder.PersistentData() / "analytics.jsonl"), expected);
}

TEST(AnalyticsSdk, RecordingFakeKeepsTypedCalls) {
    auto fake = std::make_shared<RecordingAnalyticsSdk>();
    Analytics::Set(fake);
    Analytics::Current()->LogEvent("level_start", "level", std::int32_t{3});
    Analytics::Current()->SetUserProperty("level_max", "12");

    // A call with one parameter has a kind of its own. The value keeps its 32-bit type here,
    // whereas the JSON list form above turns 7 into an int64.
    const std::vector<AnalyticsCall> expected = {
        {AnalyticsCallKind::LogEventWithParameter, "level_start", "", {{"level", std::int32_t{3}}}},
        {AnalyticsCallKind::SetUserProperty, "level_max", "12", {}},
    };
    EXPECT_EQ(fake->Calls(), expected);
    // Without this the fake would stay current for later tests in the same process.
    Analytics::ResetForTests();
    EXPECT_NE(Analytics::Current(), fake);
}

}  // namespace
}  // namespace AnalyticsTest
