// The template's popups, opened through the screen manager with their code-built
// views and tapped through the event system: the settings switches (record,
// audio, no tracking, destruction reported), the reconnect loop against the
// internet service on the real-time clock, and the rate popup's store link.
#include <gtest/gtest.h>

#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupPresenter.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Net/Reachability.hpp"
#include "engine/Sdk/LinkOpener.hpp"
#include "template/Scenes/Popups/SkerrinConnectErrorPresenter.hpp"
#include "template/Scenes/Popups/SkerrinRateGameScreenPresenter.hpp"
#include "template/Scenes/Popups/SkerrinSettingPopupPresenter.hpp"
#include "template/Services/InternetService.hpp"
#include "tests/template/Scenes/ScreenTestSupport.hpp"

namespace SkerrinPopupsTest {
namespace {

using namespace ScreenTests;
using Sk::Scenes::Popups::SkerrinConnectErrorPresenter;
using Sk::Scenes::Popups::SkerrinRateGameScreenPresenter;
using Sk::Scenes::Popups::SkerrinSettingPopupPresenter;

// ---- settings ---------------------------------------------------------------------

using SettingsPopupTest = ScreenFixture;

// Each tap has to change three things together: the look of the switch, the stored setting and the
// sound manager's volume. The music checks in between show that the switches do not affect one
// another.
TEST_F(SettingsPopupTest, SwitchesShowAndToggleTheSettingsWithoutClickTracking) {
    SkerrinSettingPopupPresenter* popup = Open<SkerrinSettingPopupPresenter>();
    ASSERT_NE(popup, nullptr);
    auto& view = *popup->View;
    EXPECT_TRUE(view.SoundButton->IsOn());
    EXPECT_TRUE(view.MusicButton->IsOn());
    EXPECT_TRUE(view.VibrationButton->IsOn());

    Tap(view.SoundButton.Get());
    Tap(view.VibrationButton.Get());
    EXPECT_FALSE(view.SoundButton->IsOn());
    EXPECT_FALSE(view.VibrationButton->IsOn());
    EXPECT_FLOAT_EQ(TestProjectInstaller::Sound->SoundValue->Value(), 0.0f);
    EXPECT_FALSE(TestProjectInstaller::Setting->IsVibrationEnable);
    EXPECT_TRUE(view.MusicButton->IsOn());

    // The audio follows: sounds play muted; the switches themselves played nothing.
    EXPECT_FLOAT_EQ(Audio::SoundManager::Instance().SoundVolume(), 0.0f);
    // No sound start and no tracked click: these switches are left out of the click handling that
    // the template's other screen buttons get.
    EXPECT_TRUE(audio->Calls(Audio::AudioCall::Start).empty());
    EXPECT_TRUE(clicks.empty());

    Tap(view.MusicButton.Get());
    EXPECT_FALSE(view.MusicButton->IsOn());
    EXPECT_FLOAT_EQ(TestProjectInstaller::Sound->MusicValue->Value(), 0.0f);
    EXPECT_FLOAT_EQ(Audio::SoundManager::Instance().MusicVolume(), 0.0f);
}

TEST_F(SettingsPopupTest, ADestroyedViewIsReportedSoItIsNeverReusedFromTheCache) {
    SkerrinSettingPopupPresenter* popup = Open<SkerrinSettingPopupPresenter>();
    ASSERT_NE(popup, nullptr);
    // The signal carries the interface pointer, so the presenter is converted while it is still
    // alive. After the destruction only this address is compared and the presenter is not
    // dereferenced.
    UIModule::IScreenPresenter* expected = popup;
    std::vector<UIModule::IScreenPresenter*> destroyed;
    bus->Subscribe<UIModule::ScreenSelfDestroyedSignal>(
        [&](const UIModule::ScreenSelfDestroyedSignal& signal) { destroyed.push_back(signal.ScreenPresenter); });
    Object::Destroy(popup->View->GetGameObject());
    engine.Step(2);
    // Comparing the whole list also proves that the destruction is reported exactly once.
    EXPECT_EQ(destroyed, (std::vector<UIModule::IScreenPresenter*>{expected}));
    // The manager let the presenter go with its view: the next opening builds both anew.
    SkerrinSettingPopupPresenter* again = Open<SkerrinSettingPopupPresenter>();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->View, nullptr);
    // The tap shows that the rebuilt view is wired to its presenter and not merely present.
    Tap(again->View->MusicButton.Get());
    EXPECT_FALSE(again->View->MusicButton->IsOn());
}

TEST_F(SettingsPopupTest, Screenshot) {
    SkerrinSettingPopupPresenter* popup = Open<SkerrinSettingPopupPresenter>();
    ASSERT_NE(popup, nullptr);
    Tap(popup->View->VibrationButton.Get());  // both looks of a switch in one picture
    Screenshot("template_settings_popup");
}

// ---- connection error -------------------------------------------------------------

class ConnectErrorPopupTest : public ScreenFixture {
protected:
    // The constructor runs before SetUp, so the fake network state and the extra binding are in
    // place when the fixture builds the project. The `reachability` member is initialised before
    // this body, so it is already valid here.
    ConnectErrorPopupTest() {
        Net::Reachability::Set(reachability);
        extraBindings = [](DI::DiContainer& container) {
            container.BindInterfacesAndSelfTo<Sk::Services::InternetService>().AsCached().NonLazy();
        };
    }
    // The reachability source is global. Without the reset, the fake one, which starts as not
    // reachable, would leak into later tests.
    ~ConnectErrorPopupTest() override { Net::Reachability::ResetForTests(); }

    // Opens the popup, checks its error look, taps the button and checks the connecting look. It
    // uses EXPECT because gtest's ASSERT macros need a function returning void; a popup that fails
    // to open comes back as null, so callers assert on the result first.
    SkerrinConnectErrorPresenter* OpenAndReconnect() {
        auto* popup = Open<SkerrinConnectErrorPresenter>();
        if (popup == nullptr) return nullptr;
        EXPECT_EQ(popup->View->Message->GetText(), SkerrinConnectErrorPresenter::connectErrorMessage);
        EXPECT_EQ(popup->View->ButtonText->GetText(), "Reconnect");
        EXPECT_TRUE(popup->View->ConnectErrorImage->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(popup->View->ConnectingImage->GetGameObject()->ActiveSelf());
        Tap(popup->View->Reconnect.Get());
        EXPECT_EQ(popup->View->Message->GetText(), SkerrinConnectErrorPresenter::connectingMessage);
        EXPECT_EQ(popup->View->ButtonText->GetText(), "Reconnecting");
        // The button is locked while an attempt runs, so a second tap cannot start another one
        // beside it.
        EXPECT_FALSE(popup->View->Reconnect->Interactable());
        EXPECT_TRUE(popup->View->ConnectingImage->GetGameObject()->ActiveSelf());
        return popup;
    }
    // Steps frames until the attempt ends; the seconds it took.
    double FinishAttempt(SkerrinConnectErrorPresenter& popup) {
        // The result covers only the frames stepped in here. A caller that stepped frames earlier
        // in the attempt has to add their time itself.
        const double start = Time::RealtimeSinceStartupAsDouble();
        // The cap of 600 frames is ten seconds at 60 frames a second, well past the attempt's
        // timeout, so an attempt that never ends fails the check below instead of hanging the
        // test.
        for (int i = 0; i < 600 && !popup.Reconnecting().IsCompleted(); ++i) {
            engine.Step();
            // The worker's answer arrives a little later in real time too.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        EXPECT_TRUE(popup.Reconnecting().IsCompleted());
        return Time::RealtimeSinceStartupAsDouble() - start;
    }

    std::shared_ptr<Net::FakeReachability> reachability =
        std::make_shared<Net::FakeReachability>(Net::NetworkReachability::NotReachable);
};

TEST_F(ConnectErrorPopupTest, AConnectionThatComesBackClosesThePopupBeforeTheTimeout) {
    SkerrinConnectErrorPresenter* popup = OpenAndReconnect();
    ASSERT_NE(popup, nullptr);
    engine.Step(60);  // one second: the first check found no connection
    EXPECT_FALSE(popup->Reconnecting().IsCompleted());
    // The connection returns only after a check has already failed, so the attempt can succeed
    // only if it keeps checking.
    reachability->Set(Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The added second stands for the 60 frames stepped before FinishAttempt began to measure.
    const double seconds = FinishAttempt(*popup) + 1.0;
    EXPECT_LT(seconds, SkerrinConnectErrorPresenter::checkTimeout);
    // The attempt's task ends before the closing does, so the status is read after some more
    // frames.
    Settle();
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);
}

TEST_F(ConnectErrorPopupTest, AConnectionThatStaysDownShowsTheErrorAgainAfterFiveSeconds) {
    SkerrinConnectErrorPresenter* popup = OpenAndReconnect();
    ASSERT_NE(popup, nullptr);
    const double seconds = FinishAttempt(*popup);
    // The tenth of a second allows for the frame on which the timeout is noticed. Only a lower
    // bound is needed, since FinishAttempt already limits the length.
    EXPECT_GT(seconds, SkerrinConnectErrorPresenter::checkTimeout - 0.1);
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Opened);
    EXPECT_EQ(popup->View->Message->GetText(), SkerrinConnectErrorPresenter::connectErrorMessage);
    // After a failed attempt the button is unlocked again, so the player can retry in the same
    // popup.
    EXPECT_TRUE(popup->View->Reconnect->Interactable());
    // Unlike the settings switches, this button is tracked. The single entry comes from the tap
    // inside OpenAndReconnect; the attempt itself adds none.
    EXPECT_EQ(clicks, (std::vector<TrackedClick>{{"1.MainScene/SkerrinConnectErrorPopupView", "Reconnect"}}));
}

TEST_F(ConnectErrorPopupTest, ClosingThePopupEndsTheAttempt) {
    SkerrinConnectErrorPresenter* popup = OpenAndReconnect();
    ASSERT_NE(popup, nullptr);
    // The popup is closed while its attempt is still waiting. The attempt must end within two
    // frames and not linger until its timeout.
    Run(popup->CloseViewAsync());
    engine.Step(2);
    EXPECT_TRUE(popup->Reconnecting().IsCompleted());
    // A connection coming back later changes nothing of the closed popup.
    reachability->Set(Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    // 400 frames are about 6.7 seconds, longer than the five-second timeout, so both a late check
    // and a late timeout would have shown their effect by now.
    engine.Step(400);
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);
}

// ---- rate -------------------------------------------------------------------------

class RatePopupTest : public ScreenFixture {
protected:
    // The link opener is global too. The recording one keeps each address in a list, so no browser
    // opens during the test, and the destructor puts the default back.
    RatePopupTest() { Sdk::LinkOpener::Set(links); }
    ~RatePopupTest() override { Sdk::LinkOpener::ResetForTests(); }

    // The index is zero-based and unchecked: 0 is the first star and 4 the last.
    float StarScale(SkerrinRateGameScreenPresenter& popup, int index) {
        return popup.View->StarImages[index]->GetTransform()->LocalScale().X;
    }

    std::shared_ptr<Sdk::RecordingLinkOpener> links = std::make_shared<Sdk::RecordingLinkOpener>();
};

TEST_F(RatePopupTest, OnlyAFullRatingOpensTheStorePageAndEitherWayThePopupCloses) {
    SkerrinRateGameScreenPresenter* popup = Open<SkerrinRateGameScreenPresenter>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->StoreUrl(), "https://play.google.com/store/apps/details?id=com.velmora.tappel");
    // Index 3 is the fourth star, so the count becomes 4, one short of the full rating, and
    // confirming must not open the store.
    Tap(popup->View->StarButtons[3].Get());
    EXPECT_EQ(popup->LastStarCount(), 4);
    Tap(popup->View->YesButton.Get());
    Settle();
    EXPECT_TRUE(links->Links().empty());
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);

    popup = Open<SkerrinRateGameScreenPresenter>();
    EXPECT_EQ(popup->LastStarCount(), 0);  // every opening starts unrated
    // Index 4 gives the full five stars. The recorded list was empty before, so exactly one link
    // proves that this confirmation opened it, and only once.
    Tap(popup->View->StarButtons[4].Get());
    Tap(popup->View->YesButton.Get());
    Settle();
    EXPECT_EQ(links->Links(), (std::vector<std::string>{popup->StoreUrl()}));
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);
}

TEST_F(RatePopupTest, TappingAStarBelowShrinksTheStarsAboveIt) {
    SkerrinRateGameScreenPresenter* popup = Open<SkerrinRateGameScreenPresenter>();
    ASSERT_NE(popup, nullptr);
    // The lit star images start at scale zero, so an unrated popup shows none of them.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(StarScale(*popup, i), 0.0f);
    Tap(popup->View->StarButtons[2].Get());
    // The stars are scaled by an animation, so 40 frames are stepped before their size is read,
    // and the comparisons allow a small remainder.
    Settle(40);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(StarScale(*popup, i), 1.0f, 1e-3f) << i;
    // Going from three stars to one keeps index 0 at full size and shrinks indices 1 and 2 back to
    // zero.
    Tap(popup->View->StarButtons[0].Get());
    Settle(40);
    EXPECT_NEAR(StarScale(*popup, 0), 1.0f, 1e-3f);
    EXPECT_NEAR(StarScale(*popup, 1), 0.0f, 1e-3f);
    EXPECT_NEAR(StarScale(*popup, 2), 0.0f, 1e-3f);
    Tap(popup->View->LaterButton.Get());
    Settle();
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);
    EXPECT_TRUE(links->Links().empty());
    // Two star taps and the later button make three tracked clicks. The assertion also guards the
    // access to index 2 below.
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[2], (TrackedClick{"1.MainScene/SkerrinRateGameScreenView", "LaterButton"}));
}

// ---- the kit's quit question ----------------------------------------------------------

using NotificationPopupLookTest = ScreenFixture;

TEST_F(NotificationPopupLookTest, TheQuitQuestionHasReadableLabelsOnARoundedPanel) {
    auto model = std::make_shared<UIModule::NotificationPopupModel>();
    // The option type is the question with a choice. All three buttons are inspected below,
    // whichever of them this type puts to use.
    model->Type = UIModule::NotificationType::Option;
    model->Title = "Are you sure?";
    model->Content = "Do you really want to quit?";
    auto* popup = Open<UIModule::NotificationPopupPresenter>(model);
    ASSERT_NE(popup, nullptr);
    for (UI::Button* button : {popup->View->BtnOkNotice(), popup->View->BtnCancel(), popup->View->BtnOk()}) {
        UI::Text* label = button->GetComponentInChildren<UI::Text>(true);
        ASSERT_NE(label, nullptr);
        // At least 40 canvas units: about 20 pixels on this half-size screen.
        EXPECT_GE(label->FontSize(), 40) << button->GetGameObject()->Name();
        EXPECT_EQ(label->GetFontStyle(), Render::FontStyle::Bold);
    }
    // The panel is found as the title's direct parent. Wrapping the title in another object would
    // make this lookup miss the panel image.
    auto* box = popup->View->TxtTitle()->GetTransform()->Parent()->GetGameObject()->GetComponent<UI::Image>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetSprite(), nullptr);
    EXPECT_EQ(box->GetSprite()->Shape().Kind, Render::ShapeKind::RoundedRectangle);
    Screenshot("kit_quit_question");
}

}  // namespace
}  // namespace SkerrinPopupsTest
