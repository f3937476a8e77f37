/*
 * Logs the same fixed message for each click and ignores the event's details.
 */
#include "game/PlayerInput.hpp"

#include "engine/Console/Console.hpp"

namespace Velmora::Tappel {

void PlayerInput::OnPointerClick(Engine::Input::PointerEventData& eventData) {
    (void)eventData;
    Engine::Console::Log(ClickMessage);
}

}  // namespace Velmora::Tappel
