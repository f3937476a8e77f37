#pragma once
// Fired by the board when a shot completes the target pattern; the board has
// been cleared by then. No fields.
namespace Velmora::Tappel::Signals {

struct GameWinSignal {};

}  // namespace Velmora::Tappel::Signals
