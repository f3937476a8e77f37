#pragma once
// Fired by the in-level screen's replay button: the game manager rebuilds the
// board of the same level. No fields.
namespace Velmora::Tappel::Signals {

struct ResetLevelSignal {};

}  // namespace Velmora::Tappel::Signals
