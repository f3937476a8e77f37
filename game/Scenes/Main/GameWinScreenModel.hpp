#pragma once
// The win screen's model: nothing to carry; a new one is passed at every opening.
namespace Velmora::Tappel {

struct GameWinScreenModel {};

}  // namespace Velmora::Tappel
