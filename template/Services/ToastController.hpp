#pragma once
// A one-line message at the bottom, top or centre of the screen: it shows at
// the anchor (plus an offset), rises to 100 units above it in one second and
// hides one second after it was shown.
//
//     toast.SetContent("No internet connection");
//     toast.SetContent("Saved!", 0, 40, ToastController::ToastPosition::Top);
//
// The component sits on the toast view object (TemplateAssets: "SkerrinToastView"),
// a canvas of its own above every screen; its fields are set in the view. A
// second message within the second replaces the first at once; the first
// call's timer still hides the toast when its second is over. Main thread
// only; the wait and the rise run in scaled game time.
#include <string>

#include "engine/Async/Task.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Tween/TweenHandle.hpp"
#include "engine/UI/Text.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class ToastController : public Engine::Component {
public:
    enum class ToastPosition { Bottom = 0, Top = 1, Center = 2 };

    static constexpr float RiseTo = 100.0f;
    static constexpr float RiseSeconds = 1.0f;
    static constexpr int ShowMs = 1000;

    Engine::Ref<Engine::GameObject> bottomObj;
    Engine::Ref<Engine::GameObject> topObj;
    Engine::Ref<Engine::GameObject> centerObj;
    Engine::Ref<Engine::GameObject> toastObj;
    Engine::Ref<Engine::UI::Text> txtToast;

    ToastController() = default;
    ToastController(const ToastController& other)
        : Component(other),
          bottomObj(other.bottomObj),
          topObj(other.topObj),
          centerObj(other.centerObj),
          toastObj(other.toastObj),
          txtToast(other.txtToast) {}
    ToastController& operator=(const ToastController&) = delete;

    // Fire and forget.
    void SetContent(std::string message, float offsetX = 0.0f, float offsetY = 0.0f,
                    ToastPosition position = ToastPosition::Bottom);
    // topObj for Top, centerObj for Center, bottomObj for any other value.
    Engine::GameObject* GetParentObj(ToastPosition position) const;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        Component::VisitReferences(visit);
        visit(bottomObj);
        visit(topObj);
        visit(centerObj);
        visit(toastObj);
        visit(txtToast);
    }

private:
    Engine::Async::Task<> ShowFor(Engine::Ref<Engine::GameObject> toast);

    Engine::Tween::TweenHandle rise_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
