#pragma once
// Fired by the game manager once a level's asset has loaded: the in-level
// screen shows the current level number. No fields.
namespace Velmora::Tappel::Signals {

struct ChangeTextSignal {};

}  // namespace Velmora::Tappel::Signals
