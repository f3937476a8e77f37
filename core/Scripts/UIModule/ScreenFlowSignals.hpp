#pragma once
// The signals the screen flow talks through on the project's signal bus.
// Plain classes, filled by the sender before Fire; delivery is synchronous.
#include "core/Scripts/UIModule/IScreenPresenter.hpp"

namespace Tarnwell::Scripts::UIModule {

// Before every scene load: the screen manager forgets its screens.
struct StartLoadingNewSceneSignal {};
// After every scene load.
struct FinishLoadingNewSceneSignal {};
// A presenter's close has finished.
struct ScreenCloseSignal {
    IScreenPresenter* ScreenPresenter = nullptr;
};
// A presenter became Opened, before its open transition.
struct ScreenShowSignal {
    IScreenPresenter* ScreenPresenter = nullptr;
};
// Declared, fired by nothing.
struct ScreenHideSignal {
    IScreenPresenter* ScreenPresenter = nullptr;
};
// A presenter of a view placed in the scene asks to be attached.
struct ManualInitScreenSignal {
    IScreenPresenter* ScreenPresenter = nullptr;
    bool IncludingBindData = false;
};
// A presenter's view object was destroyed.
struct ScreenSelfDestroyedSignal {
    IScreenPresenter* ScreenPresenter = nullptr;
};
// A popup was shown (right after its ScreenShowSignal).
struct PopupShowedSignal {
    IScreenPresenter* ScreenPresenter = nullptr;
};
// A popup closed or hid.
struct PopupHiddenSignal {
    IScreenPresenter* ScreenPresenter = nullptr;
};
// Declared; the screen manager hides the previous screen on it.
struct PopupBlurBgShowedSignal {};
// Of the same family, never declared nor fired.
struct ForceDestroyScreenSignal {
    IScreenPresenter* ScreenPresenter = nullptr;
};

}  // namespace Tarnwell::Scripts::UIModule
