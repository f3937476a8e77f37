// Images by address against a loopback server.
#include "engine/Net/TextureRequest.hpp"

#include <gtest/gtest.h>

#include "engine/Net/Http.hpp"
#include "tests/engine/Net/LoopbackServer.hpp"

namespace TextureRequestTest {
namespace {

using namespace Engine;
using TestSupport::LoopbackServer;
using TestSupport::PumpUntilCompleted;

TEST(TextureRequest, SharesOneRequestPerAddressAndReportsFailures) {
    LoopbackServer server;
    ASSERT_TRUE(server.IsBound());
    Render::Texture picture(3, 2, std::vector<Render::Color32>(6, Render::Color32{255, 0, 0, 255}));
    const auto png = picture.EncodePng();
    int served = 0;
    server.Server().Get("/flag.png", [&](const httplib::Request&, httplib::Response& response) {
        // Counts how often the handler really runs, which is what shows below whether the two
        // requests were merged.
        ++served;
        response.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    server.Server().Get("/text", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
    });

    auto first = Net::GetTexture(server.Url("/flag.png"));
    // Asked for before the first request has been pumped to completion, so it must join the
    // request already under way instead of starting its own.
    auto second = Net::GetTexture(server.Url("/flag.png"));
    ASSERT_TRUE(PumpUntilCompleted(first));
    ASSERT_TRUE(PumpUntilCompleted(second));
    ASSERT_TRUE(first.Result().IsSuccess()) << first.Result().Error;
    // Compares the texture handles, not the pixels: both callers must hold the same decoded
    // object.
    EXPECT_EQ(first.Result().Texture, second.Result().Texture);
    EXPECT_EQ(first.Result().Texture->Width(), 3);
    EXPECT_EQ(served, 1);

    // The first path has no handler, so the server answers 404. The second is served successfully,
    // but its body is not an image, so the failure has to come from decoding.
    for (const char* path : {"/missing.png", "/text"}) {
        auto failed = Net::GetTexture(server.Url(path));
        ASSERT_TRUE(PumpUntilCompleted(failed));
        EXPECT_FALSE(failed.Result().IsSuccess()) << path;
        EXPECT_FALSE(failed.Result().Error.empty()) << path;
    }
    // An address with a scheme other than http still yields a request that completes, with the
    // failure in its result instead of an exception.
    auto refused = Net::GetTexture("file:///etc/passwd");
    ASSERT_TRUE(PumpUntilCompleted(refused));
    EXPECT_FALSE(refused.Result().IsSuccess());
    Net::Http::ResetForTests();
}

}  // namespace
}  // namespace TextureRequestTest
