#pragma once
// Fired by the win screen's next button: the game manager builds the board of
// the current level. No fields.
namespace Velmora::Tappel::Signals {

struct CreateLevelSignal {};

}  // namespace Velmora::Tappel::Signals
