#pragma once
// The older collection screen's item cell, built in code: a navy card with the
// item picture, the coin price and a Buy button; the locked look dims the
// picture, the owned look covers Buy with an "OWNED" badge (and takes its
// taps), and the unlocked look rims the card in yellow. A tap anywhere else
// on the card selects it.
#include "engine/Scene/Transform.hpp"
#include "template/Scenes/Main/Collection/BaseItemCollectionView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements {

class ItemCollectionItemView : public BaseItemCollectionView {
public:
    // The cell template's size on the 1080 x 1920 canvas.
    static constexpr float Width = 300.0f;
    static constexpr float Height = 400.0f;
    // Builds a cell template under parent and answers its root.
    static Engine::GameObject* BuildTemplate(Engine::Transform* parent);
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements
