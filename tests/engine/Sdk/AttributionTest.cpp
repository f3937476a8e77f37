/*
 * Checks attribution calls in two forms, as JSON lines written by the desktop implementation and
 * as records sorted by kind in a fake. Both are reached through Attribution::Current(), which is
 * shared by the whole process. The tests make a short run of calls and then compare everything
 * that was kept, in order.
 */
#include "engine/Sdk/Attribution.hpp"

#include <gtest/gtest.h>

#include "tests/engine/Sdk/SdkTestSupport.hpp"

namespace AttributionTest {
namespace {

using namespace Engine::Sdk;

TEST(AttributionSdk, DesktopStandInAppendsOneJsonLinePerCallInOrder) {
    TestSupport::SdkTestFolder folder;
    // An earlier test may have put a fake in place, and the cast below needs the default
    // implementation.
    Attribution::ResetForTests();
    const std::shared_ptr<IAttributionSdk> sdk = Attribution::Current();
    ASSERT_NE(dynamic_cast<DesktopAttributionSdk*>(sdk.get()), nullptr);

    sdk->Start({"app-token", AttributionEnvironment::Sandbox, true});
    AttributionEvent plain{"lvl001"};
    // "level" is added before "area", which isn't alphabetical order, so the expected line shows
    // that parameters keep the order of adding.
    plain.AddCallbackParameter("level", "3");
    plain.AddCallbackParameter("area", "a");
    sdk->TrackEvent(plain);
    AttributionEvent purchase{"buy001"};
    // Revenue and transaction id appear in the line only when set; the plain event above has
    // neither key. The callback parameters are written even when there are none, as an empty list.
    purchase.SetRevenue(0.99, "USD");
    purchase.TransactionId = "tx-9";
    sdk->TrackEvent(purchase);
    sdk->TrackAdRevenue({"applovin_max_sdk", 0.015, "USD", "net", "unit", "home"});
    // A second Start isn't swallowed or merged with the first. It gets its own line with its own
    // settings.
    sdk->Start({"other", AttributionEnvironment::Production, false});

    const std::string time = R"({"time":"2024-05-01T08:00:00Z",)";
    const std::vector<std::string> expected = {
        time + R"("call":"Start","appToken":"app-token","environment":"Sandbox","sendInBackground":true})",
        time + R"("call":"TrackEvent","token":"lvl001","callbackParameters":[["level","3"],["area","a"]]})",
        time + R"("call":"TrackEvent","token":"buy001","callbackParameters":[],)"
               R"("revenue":{"amount":0.99,"currency":"USD"},"transactionId":"tx-9"})",
        time + R"("call":"TrackAdRevenue","source":"applovin_max_sdk","revenue":0.015,"currency":"USD",)"
               R"("network":"net","adUnit":"unit","placement":"home"})",
        time + R"("call":"Start","appToken":"other","environment":"Production","sendInBackground":false})",
    };
    // The file holds just these lines, in the order of the calls.
    EXPECT_EQ(TestSupport::ReadLines(folder.PersistentData() / "attribution.jsonl"), expected);
}

TEST(AttributionSdk, RecordingFakeKeepsCallsByKind) {
    auto fake = std::make_shared<RecordingAttributionSdk>();
    Attribution::Set(fake);
    Attribution::Current()->Start({"t", AttributionEnvironment::Sandbox, true});
    Attribution::Current()->TrackEvent(AttributionEvent("e1"));
    Attribution::Current()->TrackEvent(AttributionEvent("e2"));

    // Calls counts all kinds together, here one Start and two events, while the other lists hold
    // one kind each.
    ASSERT_EQ(fake->Calls().size(), 3u);
    EXPECT_EQ(fake->Starts().at(0).Environment, AttributionEnvironment::Sandbox);
    // Stops the test before the index below could run past the end.
    ASSERT_EQ(fake->Events().size(), 2u);
    EXPECT_EQ(fake->Events()[1].Token, "e2");
    EXPECT_TRUE(fake->AdRevenues().empty());
}

}  // namespace
}  // namespace AttributionTest
