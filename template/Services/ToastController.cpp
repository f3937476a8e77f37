/*
 * Shows a short message by moving one reusable panel under the chosen anchor, restarting its rise
 * and starting a timer that hides it. SetContent does all the set-up at once; ShowFor then waits
 * on its own.
 */
#include "template/Services/ToastController.hpp"

#include <utility>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Tween/TransformTweens.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

Engine::GameObject* ToastController::GetParentObj(ToastPosition position) const {
    switch (position) {
        case ToastPosition::Top:
            return topObj.Get();
        case ToastPosition::Center:
            return centerObj.Get();
        default:
            return bottomObj.Get();
    }
}

void ToastController::SetContent(std::string message, float offsetX, float offsetY, ToastPosition position) {
    if (!toastObj) return;
    toastObj->SetActive(false);
    // Passing false keeps the panel's local values rather than its world placement. Without an
    // anchor the panel stays under its present parent.
    if (Engine::GameObject* anchor = GetParentObj(position))
        toastObj->GetTransform()->SetParent(anchor->GetTransform(), false);
    Engine::Transform* transform = toastObj->GetTransform();
    transform->SetLocalPosition({offsetX, offsetY, 0.0f});
    if (txtToast) txtToast->SetText(std::move(message));
    toastObj->SetActive(true);
    // The previous message's rise would drag the new one from where it was.
    std::exchange(rise_, {}).Kill(false);
    // RiseTo is a local height, not a distance: with offsetY 40 the panel travels 60 units, from
    // 40 to 100.
    rise_ = Engine::Tween::DOLocalMoveY(transform, RiseTo, RiseSeconds);
    ShowFor(toastObj).Forget();
}

Engine::Async::Task<> ToastController::ShowFor(Engine::Ref<Engine::GameObject> toast) {
    co_await Engine::Async::DelayMs(ShowMs);
    // The view may have been destroyed during the wait, hence the Ref and this test.
    if (toast) toast->SetActive(false);
}

}  // namespace Velmora::Skerrin::Skerrin::Services
