#pragma once
// A level cell of the level select: the level number on a background that
// tells the level's state (locked, the current one, passed, skipped), and a
// button that is off for locked levels. The star form also shows the stars
// won on a passed level.
#include <memory>
#include <vector>

#include "core/Scripts/UIModule/Adapter/TViewComponent.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Models/LevelData.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinLevelItemView : public Tarnwell::Scripts::UIModule::TViewComponent {
public:
    Engine::Ref<Engine::UI::Text> LevelText;
    Engine::Ref<Engine::UI::Image> BackgroundImage;
    Engine::Ref<Engine::UI::Button> LevelButton;
    std::shared_ptr<Engine::Render::Sprite> LockedSprite;
    std::shared_ptr<Engine::Render::Sprite> NowSprite;
    std::shared_ptr<Engine::Render::Sprite> PassedSprite;
    std::shared_ptr<Engine::Render::Sprite> SkippedSprite;

    // Shows the entry; a status other than Locked, Passed or Skipped is an
    // out-of-range error naming "levelStatus".
    virtual void InitView(const std::shared_ptr<Models::LevelData>& levelData,
                          Models::Controllers::SkerrinLevelDataController& levelController);

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

class SkerrinLevelItemWithStarView : public SkerrinLevelItemView {
public:
    // The star icons, in order.
    std::vector<Engine::Ref<Engine::GameObject>> StarList;

    // The base steps, then the stars: a level that is not Passed has its
    // StarCount set to 0 (the entry itself); star i shows while i < StarCount;
    // the number moves to the top when stars show.
    void InitView(const std::shared_ptr<Models::LevelData>& levelData,
                  Models::Controllers::SkerrinLevelDataController& levelController) override;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
