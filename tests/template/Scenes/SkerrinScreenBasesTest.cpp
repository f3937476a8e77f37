// The template's screen bases: every active button of a view plays the click
// sound and tracks button_click with "<scene>/<view class>" and the button's
// name, before the screen's own handler; inactive buttons stay untracked; a
// derived view class names the screen.
#include <gtest/gtest.h>

#include "template/Scenes/Base/SkerrinBasePopupPresenter.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "tests/template/Scenes/ScreenTestSupport.hpp"

namespace BaseTests {

using namespace ScreenTests;
using Sk::Scenes::SkerrinBaseScreenUtils;

// The smallest view that can show the tracking rule: one button that is active when the view
// becomes ready and one that is not.
class TrackedView : public UIModule::BaseView {
public:
    Ref<UI::Button> btnPlay;
    Ref<UI::Button> btnHidden;
    // Reports the base's references first and then its own. A new Ref member needs its own visit
    // line here.
    void VisitReferences(ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(btnPlay);
        visit(btnHidden);
    }
};
// Adds nothing but a different runtime class, which is what the tracked screen name is taken from.
class DerivedTrackedView : public TrackedView {};

// Builds the prefab for all three screens; `derived` only decides which view class sits on the
// root.
void BuildTracked(GameObject& root, bool derived) {
    UI::RectTransformUtility::Stretch(root.GetOrAddComponent<RectTransform>());
    TrackedView* view = derived ? root.AddComponent<DerivedTrackedView>() : root.AddComponent<TrackedView>();
    UIModule::UIScreenTransition::AddTimedTransition(root, 0.1);
    auto button = [&](const char* name, float y) {
        UI::Button* b = UI::DefaultControls::CreateButton(name, root.GetTransform(), name);
        b->GetRectTransform()->SetSizeDelta({400, 150});
        b->GetRectTransform()->SetAnchoredPosition({0, y});
        return b;
    };
    // At a height of 150 the buttons cover 225 to 375 and -375 to -225 around the centre, so they
    // never overlap and a tap can hit only the one intended.
    view->btnPlay = button("BtnPlay", 300);
    view->btnHidden = button("BtnHidden", -300);
    // Switched off while the prefab is built, hence before the presenter's OnViewReady looks for
    // active buttons.
    view->btnHidden->GetGameObject()->SetActive(false);
}

// Shared by all tests in the process, so SetUp clears it. The screen's click handler appends here.
std::vector<std::string>& Handled() {
    static std::vector<std::string> handled;
    return handled;
}

class TrackedScreen : public Sk::Scenes::SkerrinBaseScreenPresenter<TrackedView> {
public:
    using Inject = DI::Deps<DI::SignalBus&>;
    using SkerrinBaseScreenPresenter::SkerrinBaseScreenPresenter;
    Async::Task<> BindData() override { return Async::CompletedTask(); }

protected:
    void OnViewReady() override {
        // The base has to run first. It adds its click listener to the active buttons, and this
        // screen's own listener has to come after it.
        SkerrinBaseScreenPresenter::OnViewReady();
        View->btnPlay->OnClick().AddListener([this] {
            // The base's listener ran first: the click is tracked already.
            Handled().push_back("play after " + std::to_string(SkerrinBaseScreenUtils::Instance() != nullptr));
        });
    }
};
// Typed on TrackedView like the screen above, but registered with the prefab that carries the
// derived class, so the static and the runtime type of its view differ.
class DerivedViewScreen : public Sk::Scenes::SkerrinBaseScreenPresenter<TrackedView> {
public:
    using Inject = DI::Deps<DI::SignalBus&>;
    using SkerrinBaseScreenPresenter::SkerrinBaseScreenPresenter;
    Async::Task<> BindData() override { return Async::CompletedTask(); }
};
struct TrackedModel {
    int Value = 0;
};
class TrackedPopup : public Sk::Scenes::SkerrinBasePopupPresenter<TrackedView, TrackedModel> {
public:
    using Inject = DI::Deps<DI::SignalBus&, Tarnwell::Scripts::Utilities::ILogService&>;
    using SkerrinBasePopupPresenter::SkerrinBasePopupPresenter;
    Async::Task<> BindData(std::shared_ptr<TrackedModel>) override { return Async::CompletedTask(); }
};

class SkerrinScreenBasesTest : public ScreenFixture {
protected:
    // Types and prefabs are registered before the fixture's own SetUp, so they are known by the
    // time the project and its screens are set up.
    void SetUp() override {
        auto& registry = Reflection::TypeRegistry::Default();
        RegisterTestTypes();
        // The registry lives as long as the process while SetUp runs for each test, so the lookup
        // keeps the classes from being registered a second time.
        if (registry.Find<TrackedView>() == nullptr) {
            Reflection::ModuleBuilder module(registry, "BaseTests");
            module.Class<TrackedView>("TrackedView", "BaseTests").Base<UIModule::BaseView>();
            module.Class<DerivedTrackedView>("DerivedTrackedView", "BaseTests").Base<TrackedView>();
            module.Class<TrackedScreen>("TrackedScreen", "BaseTests")
                .Attribute(UIModule::ScreenInfoAttribute("TrackedView"));
            module.Class<DerivedViewScreen>("DerivedViewScreen", "BaseTests")
                .Attribute(UIModule::ScreenInfoAttribute("DerivedTrackedView"));
            // The attribute's text is the prefab's key, and it must match the name passed to
            // AddPrefab below.
            module.Class<TrackedPopup>("TrackedPopup", "BaseTests")
                .Attribute(UIModule::PopupInfoAttribute("TrackedPopupView"));
        }
        Assets::AssetCatalog::AddPrefab("TrackedView", [](GameObject& root) { BuildTracked(root, false); });
        Assets::AssetCatalog::AddPrefab("TrackedPopupView", [](GameObject& root) { BuildTracked(root, false); });
        Assets::AssetCatalog::AddPrefab("DerivedTrackedView", [](GameObject& root) { BuildTracked(root, true); });
        Handled().clear();
        ScreenFixture::SetUp();
    }
};

TEST_F(SkerrinScreenBasesTest, AClickPlaysTheSoundAndTracksTheSceneAndViewBeforeTheHandler) {
    TrackedScreen* screen = Open<TrackedScreen>();
    ASSERT_NE(screen, nullptr);
    Tap(screen->View->btnPlay.Get());
    EXPECT_EQ(clicks, (std::vector<TrackedClick>{{"1.MainScene/TrackedView", "BtnPlay"}}));
    EXPECT_EQ(SoundsStarted("click_button"), 1);
    EXPECT_EQ(Handled(), (std::vector<std::string>{"play after 1"}));

    // The scene name is read at click time.
    UIModule::SceneDirector::CurrentSceneName.clear();
    Tap(screen->View->btnPlay.Get());
    ASSERT_EQ(clicks.size(), 2u);
    // With the scene name cleared, the part before the slash is empty but the slash stays: "" +
    // "/" + "TrackedView".
    EXPECT_EQ(clicks[1], (TrackedClick{"/TrackedView", "BtnPlay"}));
    EXPECT_EQ(SoundsStarted("click_button"), 2);
}

TEST_F(SkerrinScreenBasesTest, AButtonInactiveWhenTheViewBecameReadyIsNeverTracked) {
    TrackedScreen* screen = Open<TrackedScreen>();
    ASSERT_NE(screen, nullptr);
    UI::Button* hidden = screen->View->btnHidden.Get();
    // Activating the button later does not make up for the missing listener, because the active
    // state counted only when the view became ready.
    hidden->GetGameObject()->SetActive(true);
    bool ran = false;
    // This listener proves that the tap really reached the button; otherwise the empty click list
    // would say nothing.
    hidden->OnClick().AddListener([&] { ran = true; });
    Tap(hidden);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(SoundsStarted("click_button"), 0);
}

TEST_F(SkerrinScreenBasesTest, TheScreenNameIsTheViewsRuntimeClassAndPopupsTrackToo) {
    DerivedViewScreen* screen = Open<DerivedViewScreen>();
    ASSERT_NE(screen, nullptr);
    Tap(screen->View->btnPlay.Get());
    EXPECT_EQ(clicks, (std::vector<TrackedClick>{{"1.MainScene/DerivedTrackedView", "BtnPlay"}}));

    TrackedPopup* popup = Open<TrackedPopup>(std::make_shared<TrackedModel>());
    ASSERT_NE(popup, nullptr);
    Tap(popup->View->btnPlay.Get());
    ASSERT_EQ(clicks.size(), 2u);
    // The popup's prefab key is TrackedPopupView, but the class on it is TrackedView, and the
    // class is what gets reported.
    EXPECT_EQ(clicks[1], (TrackedClick{"1.MainScene/TrackedView", "BtnPlay"}));
    EXPECT_EQ(SoundsStarted("click_button"), 2);
}

TEST_F(SkerrinScreenBasesTest, TheSharedInstanceIsMadeOnceAndAReplacedOneLeavesBoundButtonsWorking) {
    SkerrinBaseScreenUtils* first = SkerrinBaseScreenUtils::Instance();
    TrackedScreen* screen = Open<TrackedScreen>();
    ASSERT_NE(screen, nullptr);
    // Read again after the opening, since the shared instance may not have existed before a screen
    // was shown.
    first = SkerrinBaseScreenUtils::Instance();
    ASSERT_NE(first, nullptr);
    // Init keeps an existing instance, so the pointer stays the same. ReInit below replaces it,
    // after the button has already been bound.
    SkerrinBaseScreenUtils::Init();
    EXPECT_EQ(SkerrinBaseScreenUtils::Instance(), first);
    SkerrinBaseScreenUtils::ReInit();
    EXPECT_NE(SkerrinBaseScreenUtils::Instance(), nullptr);
    // The listener was attached under the earlier instance. It must still track the click, so it
    // cannot depend on that object staying alive.
    Tap(screen->View->btnPlay.Get());
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace BaseTests
