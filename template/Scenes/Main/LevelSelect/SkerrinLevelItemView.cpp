/*
 * Turns a level record into the look of one grid cell: number, background and whether it can be
 * tapped. The star form runs the same steps first and then adds its icons and text alignment.
 * Cells can be filled again with another record, so both set every state explicitly, on or off.
 */
#include "template/Scenes/Main/LevelSelect/SkerrinLevelItemView.hpp"

#include <string>

#include "engine/Core/Errors.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

using Models::LevelData;

void SkerrinLevelItemView::InitView(const std::shared_ptr<LevelData>& levelData,
                                    Models::Controllers::SkerrinLevelDataController& levelController) {
    LevelText->SetText(std::to_string(levelData->Level));
    switch (levelData->LevelStatus) {
        case LevelData::Status::Locked:
            BackgroundImage->SetSprite(LockedSprite);
            break;
        case LevelData::Status::Passed:
            BackgroundImage->SetSprite(PassedSprite);
            break;
        case LevelData::Status::Skipped:
            BackgroundImage->SetSprite(SkippedSprite);
            break;
        // The number is already written when this throws, while the background and button keep
        // their earlier state.
        default:
            throw Engine::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'levelStatus')");
    }
    // Placed after the switch so that the current level's sprite replaces the one chosen by
    // status. The button below still goes by status alone.
    if (levelData->Level == levelController.CurrentLevel()) BackgroundImage->SetSprite(NowSprite);
    LevelButton->SetInteractable(levelData->LevelStatus != LevelData::Status::Locked);
}

void SkerrinLevelItemView::VisitReferences(Engine::ReferenceVisitor& visit) {
    TViewComponent::VisitReferences(visit);
    visit(LevelText);
    visit(BackgroundImage);
    visit(LevelButton);
}

void SkerrinLevelItemWithStarView::InitView(const std::shared_ptr<LevelData>& levelData,
                                            Models::Controllers::SkerrinLevelDataController& levelController) {
    SkerrinLevelItemView::InitView(levelData, levelController);
    if (levelData->LevelStatus != LevelData::Status::Passed) levelData->StarCount = 0;
    // With three icons and a StarCount of 2, icons 0 and 1 are shown and icon 2 is hidden. A count
    // above the list size shows them all, and empty slots are skipped.
    for (std::size_t i = 0; i < StarList.size(); ++i)
        if (StarList[i]) StarList[i]->SetActive(static_cast<std::int32_t>(i) < levelData->StarCount);
    // Read after the count may have been zeroed, so a level that is not passed has its number
    // centred.
    LevelText->SetAlignment(levelData->StarCount != 0 ? Engine::Render::TextAnchor::UpperCenter
                                                      : Engine::Render::TextAnchor::MiddleCenter);
}

void SkerrinLevelItemWithStarView::VisitReferences(Engine::ReferenceVisitor& visit) {
    SkerrinLevelItemView::VisitReferences(visit);
    for (auto& star : StarList) visit(star);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
