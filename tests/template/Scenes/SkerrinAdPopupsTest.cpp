// The screens that wait for rewarded ads, over the real ads facade and the
// placeholder ad back-end: the ads button's readiness wait (next frame, one at a
// time, ended by Dispose and by destruction), the item-unlock popup that owns
// its item after the ad, and the suggestion popup's claim.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Assets/SpriteAssets.hpp"
#include "engine/Storage/Paths.hpp"
#include "services/ServiceImplementation/AdsServices/AdServiceInstaller.hpp"
#include "template/Blueprints/SkerrinCurrencyBlueprint.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Models/Controllers/SkerrinAdsController.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/SkerrinAdsData.hpp"
#include "template/Models/SkerrinInventoryData.hpp"
#include "template/Scenes/Common/SkerrinAdsButton.hpp"
#include "template/Scenes/Popups/SkerrinItemUnlockPopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinSuggestPopupPresenter.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"
#include "tests/template/Scenes/ScreenTestSupport.hpp"

namespace SkerrinAdPopupsTest {
namespace {

using namespace ScreenTests;
using Sk::Scenes::SkerrinAdsButton;
using Sk::Scenes::Popups::SkerrinItemUnlockPopupModel;
using Sk::Scenes::Popups::SkerrinItemUnlockPopupPresenter;
using Sk::Scenes::Popups::SkerrinSuggestPopupModel;
using Sk::Scenes::Popups::SkerrinSuggestPopupPresenter;
using Sk::ThirdPartyServices::SkerrinAdServiceWrapper;

// Runs the ad-driven screens against the item, currency and shop tables that the application
// ships, read here as plain text. The fixture adds the ads and inventory bindings in its
// constructor, and its SetUp loads the tables into the blueprints once the project exists. The
// tests then open a popup, tap its buttons and compare the inventory, the screen status and the
// tracked clicks. A table that cannot be opened gives an empty text here and no error, so a wrong
// name shows up only later.
std::string PackagedTable(const std::string& name) {
    std::ifstream file(Storage::Paths::AssetsFolder() / "Resources" / "BlueprintData" / (name + ".csv"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The ads layer and the inventory as the template composes them, with the
// placeholder ad back-end (always ready, a rewarded ad completes at once).
class AdScreensTest : public ScreenFixture {
protected:
    // The bindings are set in the constructor because ScreenFixture::SetUp passes them to the
    // project installer; set any later, they would miss the container.
    AdScreensTest() {
        extraBindings = [](DI::DiContainer& container) {
            ServiceImplementation::AdsServices::AdServiceInstaller::Install(container);
            container.DeclareSignal<Sk::Signals::SkerrinAddRewardsSignal>();
            container.DeclareSignal<Sk::Signals::UpdateCurrencySignal>();
            // Both data records are created inside the function, which runs once for each project,
            // so no test sees the ads or items of another.
            container.Bind<Sk::Models::SkerrinAdsData>().FromInstance(std::make_shared<Sk::Models::SkerrinAdsData>());
            container.Bind<Sk::Models::Controllers::SkerrinAdsController>().AsCached();
            // The wrapper is bound under its interfaces as well as its own type, and NonLazy has
            // it built with the project without waiting for the first request.
            container.BindInterfacesAndSelfTo<SkerrinAdServiceWrapper>().AsCached().NonLazy();
            container.Bind<Sk::Models::SkerrinInventoryData>().FromInstance(
                std::make_shared<Sk::Models::SkerrinInventoryData>());
            container.Bind<Sk::Services::SkerrinFlyingAnimationController>().AsCached();
            container.Bind<Sk::Models::Controllers::SkerrinInventoryDataController>().AsCached();
        };
    }
    void SetUp() override {
        // This has to come first: project is null until the base set-up has created the container.
        ScreenFixture::SetUp();
        Run(project->Resolve<Sk::Blueprints::SkerrinItemBlueprint>()->DeserializeFromCsv(PackagedTable("SkerrinItem")));
        Run(project->Resolve<Sk::Blueprints::SkerrinCurrencyBlueprint>()->DeserializeFromCsv(
            PackagedTable("SkerrinCurrency")));
        Run(project->Resolve<Sk::Blueprints::SkerrinShopBlueprint>()->DeserializeFromCsv(PackagedTable("SkerrinShop")));
        // The picture is registered under the id that the tests use for both item and icon, so the
        // popups find a sprite without the real artwork.
        Engine::Assets::SpriteAssets::AddShape("gun_neon", {Render::ShapeKind::Circle, {88, 166, 255, 255}}, 300, 300);
        inventory = project->Resolve<Sk::Models::Controllers::SkerrinInventoryDataController>().get();
        ads = project->Resolve<SkerrinAdServiceWrapper>().get();
    }

    Sk::Models::Controllers::SkerrinInventoryDataController* inventory = nullptr;
    SkerrinAdServiceWrapper* ads = nullptr;
};

TEST_F(AdScreensTest, TheAdsButtonTurnsInteractableOnTheNextFrameAndStopsWaitingWhenDisposed) {
    GameObject* object = UI::DefaultControls::CreateUIObject("Get", screens->CurrentRootScreen());
    object->AddComponent<UI::Image>();
    auto* button = object->AddComponent<SkerrinAdsButton>();
    // The button needs the ads service before BindData, which starts the wait that asks it for
    // readiness.
    button->OnViewReady(*ads);
    button->BindData("unlock");
    // The back-end is ready from the start, but the first check comes a frame later, so the button
    // must still be off here.
    EXPECT_FALSE(button->Interactable());
    engine.Step();
    EXPECT_TRUE(button->Interactable());

    // Disposed before its first check, the wait never comes back to the button.
    button->BindData("unlock");
    // The token source exists exactly while a wait is running: BindData creates it and Dispose
    // clears it.
    EXPECT_TRUE(button->Cts().has_value());
    button->Dispose();
    EXPECT_FALSE(button->Cts().has_value());
    engine.Step(3);
    // One frame was enough to turn the button on above, so three frames without a change show that
    // the wait has ended.
    EXPECT_FALSE(button->Interactable());

    // A button destroyed while it waits ends its wait with it.
    button->BindData("unlock");
    Object::Destroy(object);
    // Nothing is left to compare once the object is gone. These frames give a surviving wait the
    // chance to reach the destroyed button, and the test passes if they run through.
    engine.Step(3);
}

TEST_F(AdScreensTest, TheItemUnlockPopupOwnsTheItemAfterTheAdAndCloses) {
    // Open settles for 30 frames after the opening, so the button's wait is already over and it
    // can be tapped at once.
    auto* popup = Open<SkerrinItemUnlockPopupPresenter>(std::make_shared<SkerrinItemUnlockPopupModel>("gun_neon"));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->View->ImgItem()->GetSprite(), nullptr);
    EXPECT_TRUE(popup->View->BtnGet()->Interactable());
    EXPECT_EQ(popup->View->CurrencyView()->currencyValueText->GetText(),
              std::to_string(inventory->GetCurrencyValue("Coin")));
    // The item must not be owned yet, or the check after the ad would prove nothing.
    EXPECT_NE(inventory->GetItemData("gun_neon")->CurrentStatus, Sk::Models::SkerrinItemStatus::Owned);
    Screenshot("template_item_unlock_popup");
    Tap(popup->View->BtnGet());
    Settle();
    EXPECT_EQ(inventory->GetItemData("gun_neon")->CurrentStatus, Sk::Models::SkerrinItemStatus::Owned);
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);
    // The closed popup is no longer on screen, so its currency view must have given up its
    // subscription as well.
    EXPECT_FALSE(popup->View->CurrencyView()->IsSubscribed());
    // The whole list is compared, so a second event for the same tap would fail too. The screen
    // name is the scene name and the view name joined by a slash.
    EXPECT_EQ(clicks, (std::vector<TrackedClick>{{"1.MainScene/SkerrinItemUnlockPopupView", "btnGet"}}));
}

TEST_F(AdScreensTest, AnUnknownItemFailsTheOpeningBeforeThePictureIsShown) {
    // The opening is started directly and not through Open, which would go on to read a presenter
    // from the result, while this task is expected to fail.
    auto task = screens->OpenScreen<SkerrinItemUnlockPopupPresenter, SkerrinItemUnlockPopupModel>(
        std::make_shared<SkerrinItemUnlockPopupModel>("no_such_item"));
    Settle();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
}

TEST_F(AdScreensTest, TheSuggestionShowsTheItemAndClaimsThroughARewardedAd) {
    auto model = std::make_shared<SkerrinSuggestPopupModel>();
    // Id and icon are separate fields of the model. Here both name the sprite registered in SetUp,
    // which is why the icon below is not null.
    model->ItemID = "gun_neon";
    model->ItemIcon = "gun_neon";
    model->ItemName = "Neon Guns";
    auto* popup = Open<SkerrinSuggestPopupPresenter>(model);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->View->ItemName(), "Neon Guns");
    EXPECT_NE(popup->View->ItemIcon(), nullptr);
    Tap(popup->View->ButtonClaim());
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Opened);  // the default claim grants nothing
    Tap(popup->View->ButtonClose());
    Settle();
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);
    // The count is asserted before the first entry is read. The two clicks are the claim and the
    // close, in that order.
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0], (TrackedClick{"1.MainScene/SkerrinSuggestPopupView", "buttonClaim"}));
}

}  // namespace
}  // namespace SkerrinAdPopupsTest
