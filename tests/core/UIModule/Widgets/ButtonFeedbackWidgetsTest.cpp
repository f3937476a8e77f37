/*
 * Checks the sound and effect feedback of the button and pointer widgets by calling their pointer
 * handlers directly, without going through real input. The fixture installs a recording audio
 * service as the global sound player, so each test can compare the exact sounds requested. Effects
 * are plain game objects whose active flag shows whether the widget turned them on or off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Scripts/UIModule/Widgets/MechButton.hpp"
#include "core/Scripts/UIModule/Widgets/MechPointerEvent.hpp"
#include "core/Scripts/UIModule/Widgets/MechSfxAudio.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace ButtonFeedbackWidgetsTest {
namespace {

using namespace Tarnwell::Scripts::UIModule;
using Engine::GameObject;

// Stands in for the audio service and records only PlaySound; the other overrides are empty
// because the interface requires them.
class RecordingAudio : public Tarnwell::Scripts::Utilities::IAudioService {
public:
    std::vector<std::string> played;
    void PlaySound(std::string_view name, bool isLoop) override {
        // Name and loop flag are joined into one string, so one comparison covers both: a single
        // play of tab_hover is stored as "tab_hover once".
        played.push_back(std::string(name) + (isLoop ? " loop" : " once"));
    }
    void StopAllSound() override {}
    void StopAll() override {}
    void PlayPlayList(std::string_view, bool) override {}
    void StopPlayList() override {}
    void StopAllPlayList() override {}
    void PauseEverything() override {}
    void ResumeEverything() override {}
};

class ButtonFeedbackTest : public ::testing::Test {
protected:
    // The player is global and held by pointer to a fixture member. TearDown has to clear it, or
    // it would point to a destroyed object once the fixture is gone.
    void SetUp() override { MechSfxAudio::SetPlayer(&audio); }
    void TearDown() override { MechSfxAudio::SetPlayer(nullptr); }

    // The starting state is chosen by the caller, normally the opposite of what the test expects,
    // so that a widget doing nothing is noticed.
    GameObject* Effect(const char* name, bool active) {
        auto* object = GameObject::Create(name);
        object->SetActive(active);
        return object;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Engine::Testing::HeadlessEngine engine;
    RecordingAudio audio;
    Engine::Input::PointerEventData pointer;
};

TEST_F(ButtonFeedbackTest, ClickPlaysTheButtonSoundAndShowsPressEffectsEvenWhenNotInteractable) {
    auto* object = GameObject::Create("Play");
    auto* button = object->AddComponent<Engine::UI::Button>();
    button->SetInteractable(false);
    auto* mech = object->AddComponent<MechButton>();
    // The widget finds the Button on its own object, so the Button is added first.
    EXPECT_EQ(mech->Btn(), button);
    mech->sfxName = "set_in_editor";  // as an editor would: a copy replaces it when created
    // A copy of an inactive object starts inactive too, so the copy's start-up work waits for
    // SetActive(true) below. After that the name set by hand has been replaced by the default.
    object->SetActive(false);
    auto* copy = Engine::Object::Instantiate(object);
    auto* copyMech = copy->GetComponent<MechButton>();
    copy->SetActive(true);
    EXPECT_EQ(copyMech->sfxName, "btn_team_menu_select");

    auto* press = Effect("Press", false);
    copyMech->pressParticles.emplace_back(press);
    copyMech->OnPointerClick(pointer);
    // The whole list is compared, so a second sound from the same click would fail as well.
    EXPECT_EQ(audio.played, (std::vector<std::string>{"btn_team_menu_select once"}));
    EXPECT_TRUE(press->ActiveSelf());
}

TEST_F(ButtonFeedbackTest, HoverNeedsPermissionButExitAlwaysHides) {
    auto* object = GameObject::Create("Play");
    object->AddComponent<Engine::UI::Button>();
    auto* mech = object->AddComponent<MechButton>();
    auto* hover = Effect("Hover", false);
    auto* byDefault = Effect("Default", false);
    auto* appear = Effect("Appear", false);
    // Starts active, unlike the others, so that the later check sees SetDisableAllFx switch it
    // off.
    auto* press = Effect("Press", true);
    mech->hoverParticles.emplace_back(hover);
    mech->defaultParticles.emplace_back(byDefault);
    mech->appearParticles.emplace_back(appear);
    mech->pressParticles.emplace_back(press);

    // Hover is not yet permitted on a fresh widget, so entering leaves the effect off.
    mech->OnPointerEnter(pointer);
    EXPECT_FALSE(hover->ActiveSelf());
    // Turned on by hand, because the refused enter did not do it. The exit must hide it even
    // though hover is still not permitted.
    hover->SetActive(true);
    mech->OnPointerExit(pointer);
    EXPECT_FALSE(hover->ActiveSelf());

    // After these two calls the same pointer enter that was refused above shows the hover effect.
    mech->SetDefaultParticleActive(true);
    mech->EnableAppearParticle();
    EXPECT_TRUE(byDefault->ActiveSelf());
    EXPECT_TRUE(appear->ActiveSelf());
    mech->OnPointerEnter(pointer);
    EXPECT_TRUE(hover->ActiveSelf());

    mech->SetDisableAllFx();
    EXPECT_FALSE(appear->ActiveSelf());
    EXPECT_FALSE(byDefault->ActiveSelf());
    EXPECT_FALSE(press->ActiveSelf());
    // Permission is withdrawn, but the hover effect already showing is left alone.
    EXPECT_FALSE(mech->isActiveHover);
    EXPECT_TRUE(hover->ActiveSelf());  // until the pointer exits
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(ButtonFeedbackTest, PointerEnterPlaysItsSoundAndAMissingNameIsLogged) {
    auto* object = GameObject::Create("Tab");
    auto* enter = object->AddComponent<MechPointerEvent>();
    // With no sound name set, nothing is played and the log names the object, here "Tab".
    enter->OnPointerEnter(pointer);
    EXPECT_TRUE(engine.Console().Contains("Tab missing sfx"));
    EXPECT_TRUE(audio.played.empty());

    enter->obj = Engine::Audio::AudioClip::Create("tab_hover", 1, 1, 44100);
    // Moves the clip's name into the string field and clears the clip reference, so the widget
    // then plays by name.
    enter->ConvertClipToString();
    EXPECT_EQ(enter->sfxName, "tab_hover");
    EXPECT_EQ(enter->obj, nullptr);
    enter->OnPointerEnter(pointer);
    // A single entry, since the first enter added none.
    EXPECT_EQ(audio.played, (std::vector<std::string>{"tab_hover once"}));
}

}  // namespace
}  // namespace ButtonFeedbackWidgetsTest
