/*
 * Runs lists of accepted and refused links through LinkOpener::Open and checks the three things it
 * leaves behind: the returned flag, the recorded links and the logged warnings. An accepted link
 * goes to the current opener, and a refused one only produces a warning with the reason.
 */
#include "engine/Sdk/LinkOpener.hpp"

#include <gtest/gtest.h>

#include "engine/Console/Console.hpp"

namespace LinkOpenerTest {
namespace {

using namespace Engine;
using namespace Engine::Sdk;

TEST(LinkOpener, OpensOnlyHttpAndHttpsLinksAndRecordsThemByDefault) {
    LinkOpener::ResetForTests();
    auto console = ConsoleCapture::Install();
    // The default opener records: no test ever starts a browser.
    auto recorder = std::dynamic_pointer_cast<RecordingLinkOpener>(LinkOpener::Current());
    ASSERT_NE(recorder, nullptr);

    // The scheme is matched without regard to case, and the link is recorded exactly as given,
    // capitals included.
    const std::vector<std::string> accepted = {
        "https://play.google.com/store/apps/details?id=com.example.game",
        "http://example.org",
        "HTTPS://Example.org/terms#top",
    };
    // The order matters, as the checks below pick warnings by position: 3 is the javascript entry,
    // 4 is ftp, 8 holds the line break and 9 has no host.
    const std::vector<std::string> refused = {
        "",
        "example.org",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.org/file",
        "market://details?id=x",
        "-https://example.org",
        "https://exa mple.org",
        "https://example.org/\n--option",
        "http:///no-host",
        "https://user@/path",
    };
    for (const std::string& url : accepted) EXPECT_TRUE(LinkOpener::Open(url)) << url;
    for (const std::string& url : refused) {
        EXPECT_FALSE(LinkOpener::Open(url)) << url;
        EXPECT_FALSE(LinkOpener::RefusalReason(url).empty()) << url;
    }

    // Refused links never reach the opener.
    EXPECT_EQ(recorder->Links(), accepted);
    const std::vector<std::string> warnings = console->Messages(ConsoleLevel::Warning);
    // There is one warning for each refused link, although the loop also calls RefusalReason, so
    // asking for the reason logs nothing itself.
    ASSERT_EQ(warnings.size(), refused.size());
    EXPECT_EQ(warnings[3], "Refused to open the link \"javascript:alert(1)\": not an absolute link");
    EXPECT_EQ(warnings[4],
              "Refused to open the link \"ftp://example.org/file\": only http and https links are opened");
    EXPECT_EQ(warnings[9], "Refused to open the link \"http:///no-host\": the link names no host");
    // The link holds a raw line break, and printing it unchanged would split one warning over two
    // lines.
    EXPECT_EQ(warnings[8].find('\n'), std::string::npos) << "control characters are escaped in the log";
    console->Uninstall();
}

}  // namespace
}  // namespace LinkOpenerTest
