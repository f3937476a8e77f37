/*
 * Checks the command line parser from both sides: a full set of flags fills the options, and a bad
 * argument yields no options but an error text.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.hpp"

namespace AppOptionsTest {
namespace {

using Tappel::App::ParseAppOptions;

TEST(AppOptions, ParsesEveryFlag) {
    auto parsed = ParseAppOptions({"--headless", "--frames", "60", "--data-dir", "/tmp/d", "--screenshot", "a.png"});
    ASSERT_TRUE(parsed.Options);
    EXPECT_TRUE(parsed.Options->Headless);
    EXPECT_EQ(parsed.Options->Frames, 60);
    EXPECT_EQ(parsed.Options->DataDir, "/tmp/d");
    EXPECT_EQ(parsed.Options->Screenshot, "a.png");
}

TEST(AppOptions, RefusesBadInput) {
    // Covers a missing value, a word, a negative count, trailing text and an unknown flag. "5x"
    // matters because a number parser that stops at the first non-digit would take it as 5.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--frames", "5x"}, {"--bogus"}, {"--data-dir"}}) {
        auto parsed = ParseAppOptions(args);
        EXPECT_FALSE(parsed.Options) << args[0];
        EXPECT_FALSE(parsed.Error.empty());
    }
}

}  // namespace
}  // namespace AppOptionsTest
