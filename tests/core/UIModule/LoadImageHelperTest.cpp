// The image loader: sprites by key with their fallback, pictures from a
// loopback server into a screen image.
#include "core/Scripts/UIModule/ImageLoader/LoadImageHelper.hpp"

#include <gtest/gtest.h>

#include <atomic>

#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/Assets/SpriteAssets.hpp"
#include "engine/Tween/TweenManager.hpp"
#include "tests/core/UIModule/ScreenFlowTestSupport.hpp"
#include "tests/engine/Net/LoopbackServer.hpp"

namespace LoadImageHelperTest {
namespace {

using namespace ScreenFlowTest;
using TestSupport::LoopbackServer;
using TestSupport::PumpUntilCompleted;

// Builds the loader over the same fakes the project container uses, so a test can read what the
// loader logged from TestProjectInstaller::Log.
class LoadImageHelperTest : public ScreenFlowFixture {
protected:
    void SetUp() override {
        // Goes first: it creates the Assets and Log instances, the project container and the
        // manager that the lines below dereference.
        ScreenFlowFixture::SetUp();
        pools = std::make_unique<Utilities::ObjectPoolManager>(*TestProjectInstaller::Assets,
                                                               *DI::ProjectContext::ProjectContainer());
        images = std::make_unique<LoadImageHelper>(*TestProjectInstaller::Assets, *TestProjectInstaller::Log, *pools);
        // Alpha 0.8 instead of 1 lets the tests tell a fade back to the image's own alpha from a
        // fade to full opacity.
        image = UI::DefaultControls::CreateImage("Avatar", manager->CurrentRootScreen(), Color(1, 1, 1, 0.8f));
    }
    void TearDown() override {
        // The loader was built on the pools, so it goes before them, and both go before the base
        // tears down.
        images.reset();
        pools.reset();
        ScreenFlowFixture::TearDown();
    }

    // Loads the fallback by its key straight from the asset system, past the loader. Tests compare
    // pointers, which works because the same key gives the same sprite object.
    LoadImageHelper::SpritePtr NoneTexture() {
        auto task = Run(Assets::AssetSystem::LoadAssetAsync<Render::Sprite>(LoadImageHelper::NoneTextureKey).ToTask());
        return task.Result();
    }

    std::unique_ptr<Utilities::ObjectPoolManager> pools;
    std::unique_ptr<LoadImageHelper> images;
    UI::Image* image = nullptr;
};

TEST_F(LoadImageHelperTest, SpriteByKeyFallsBackToNoneTexture) {
    Assets::SpriteAssets::AddShape("Star", {Render::ShapeKind::Circle}, 10, 10);
    auto star = Run(images->LoadLocalSprite("Star")).Result();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Width(), 10.0f);
    auto missing = Run(images->LoadLocalSprite("NoSuchSprite")).Result();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing, NoneTexture());
}

TEST_F(LoadImageHelperTest, PictureFromAddressShowsLoadingIconThenFadesIn) {
    LoopbackServer server;
    ASSERT_TRUE(server.IsBound());
    // Width and height differ, 4 by 2 with 8 pixels, so the checks on the sprite's rectangle would
    // catch swapped sides.
    Render::Texture picture(4, 2, std::vector<Render::Color32>(8, Render::Color32{255, 0, 0, 255}));
    const auto png = picture.EncodePng();
    // The server answers on a thread of its own, hence the atomic count.
    std::atomic<int> served = 0;
    server.Server().Get("/a.png", [&](const httplib::Request&, httplib::Response& response) {
        ++served;
        response.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    const std::string url = server.Url("/a.png");

    UI::Image* icon = nullptr;
    auto load = images->LoadSpriteFromUrl(image, url, [&](UI::Image* shown) { icon = shown; });
    auto shared = images->LoadTextureFromUrl(url);  // joins the running request
    EXPECT_TRUE(image->PreserveAspect());  // hidden until the picture comes
    EXPECT_EQ(image->GetColor().A, 0.0f);
    ASSERT_TRUE(PumpUntilCompleted(load));
    EXPECT_FALSE(load.IsFaulted());
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());  // back in its pool
    auto sprite = image->GetSprite();
    ASSERT_NE(sprite, nullptr);
    // The joined call ends with the very texture the sprite shows, and the count of 1 at the end
    // of the test means one request served both.
    ASSERT_TRUE(PumpUntilCompleted(shared));
    EXPECT_EQ(shared.Result(), sprite->Texture());
    EXPECT_EQ(sprite->Rect().W, 4.0f);
    EXPECT_EQ(sprite->Rect().H, 2.0f);
    EXPECT_EQ(sprite->Pivot().X, 0.0f);
    EXPECT_EQ(sprite->Pivot().Y, 0.0f);
    EXPECT_FALSE(image->PreserveAspect());
    // Gives the fade frames to finish. It must stop at the image's own 0.8.
    engine.Step(40);
    EXPECT_NEAR(image->GetColor().A, 0.8f, 1e-4f);

    // Cached: at once, over the same texture, no second request.
    UI::Image* other = UI::DefaultControls::CreateImage("Other", manager->CurrentRootScreen());
    auto again = images->LoadSpriteFromUrl(other, url);
    // No frame is pumped between the call and this check, so a completed task means the answer did
    // not wait for the network.
    EXPECT_TRUE(again.IsCompleted());
    ASSERT_NE(other->GetSprite(), nullptr);
    EXPECT_EQ(other->GetSprite()->Texture(), sprite->Texture());
    EXPECT_EQ(served.load(), 1);
}

TEST_F(LoadImageHelperTest, FailedDownloadShowsNoneTextureAndIsRetried) {
    LoopbackServer server;
    ASSERT_TRUE(server.IsBound());
    std::atomic<int> served = 0;
    server.Server().Get("/gone.png", [&](const httplib::Request&, httplib::Response& response) {
        ++served;
        response.status = 404;
    });
    const std::string url = server.Url("/gone.png");

    UI::Image* icon = nullptr;
    auto load = images->LoadSpriteFromUrl(image, url, [&](UI::Image* shown) { icon = shown; });
    ASSERT_TRUE(PumpUntilCompleted(load));
    // A 404 does not fault the task. The failure shows as the fallback sprite and a logged error
    // instead.
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_EQ(image->GetSprite(), NoneTexture());
    // No extra steps for a fade here: the alpha must be back by the time the task has ended.
    EXPECT_NEAR(image->GetColor().A, 0.8f, 1e-4f);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(images->IsDownloading(url));

    auto texture = images->LoadTextureFromUrl(url);
    ASSERT_TRUE(PumpUntilCompleted(texture));
    // The texture call gives null on failure, where the sprite call above put in the fallback.
    EXPECT_EQ(texture.Result(), nullptr);
    // One request from the sprite call plus one from the texture call.
    EXPECT_EQ(served.load(), 2);  // asked again, not answered from a stale failure
    const auto& errors = TestProjectInstaller::Log->Errors;
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "LoadTextureFromUrl " + url + " - Null texture");
}

TEST_F(LoadImageHelperTest, ImageDestroyedWhileItsPictureDownloadsIsLeftAlone) {
    LoopbackServer server;
    ASSERT_TRUE(server.IsBound());
    Render::Texture picture(2, 2, std::vector<Render::Color32>(4, Render::Color32{0, 0, 255, 255}));
    const auto png = picture.EncodePng();
    server.Server().Get("/b.png", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    const std::string url = server.Url("/b.png");

    auto load = images->LoadSpriteFromUrl(image, url);
    // Comes before any pumping, so the download ends with its target gone. The fixture's image
    // pointer must not be used after this line.
    Object::Destroy(image->GetGameObject());  // its screen went away
    ASSERT_TRUE(PumpUntilCompleted(load));
    EXPECT_FALSE(load.IsFaulted());
    // The picture is still kept for the next image that wants it.
    auto cached = images->LoadSpriteFromUrl(url);
    ASSERT_TRUE(cached.IsCompleted());
    ASSERT_NE(cached.Result(), nullptr);
    EXPECT_EQ(cached.Result()->Rect().W, 2.0f);
}

}  // namespace
}  // namespace LoadImageHelperTest
