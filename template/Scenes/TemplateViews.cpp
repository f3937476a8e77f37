/*
 * Fills the asset catalog with the code-built prefabs of the template's screens and popups,
 * pairing a view's TemplateKey with its BuildTemplate function. Registration goes through Add,
 * which leaves a key alone if the catalog already has it. A game can therefore supply its own view
 * under a template key, provided it adds it before RegisterTemplateViews runs. Running the
 * function again does not add the prefabs twice.
 */
#include "template/Scenes/TemplateViews.hpp"

#include "engine/Assets/AssetCatalog.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"
#include "template/Scenes/Main/Collection/SkerrinCollectionScreenView.hpp"
#include "template/Scenes/Main/CollectionNew/SkerrinNewCollectionScreen.hpp"
#include "template/Scenes/Main/EndGame/SkerrinEndGameScreenViews.hpp"
#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreen.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeScreenViews.hpp"
#include "template/Scenes/Main/LevelSelect/SkerrinLevelSelectScreenView.hpp"
#include "template/Scenes/Main/StartPack/SkerrinStaterPackScreenView.hpp"
#include "template/Scenes/Popups/SkerrinConnectErrorPopupView.hpp"
#include "template/Scenes/Popups/SkerrinDailyRewardPictures.hpp"
#include "template/Scenes/Popups/SkerrinDailyRewardPopupView.hpp"
#include "template/Scenes/Popups/SkerrinItemUnlockPopupView.hpp"
#include "template/Scenes/Popups/SkerrinRateGameScreenView.hpp"
#include "template/Scenes/Popups/SkerrinSettingPopupView.hpp"
#include "template/Scenes/Popups/SkerrinSuggestPopupView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

namespace {

// The first entry under a key wins. For example, if a prefab is already stored under
// SkerrinSettingPopupView, the template's builder for that key is dropped without a message. The
// builder is taken by value so that it can be moved into the catalog.
void Add(const char* key, Engine::Assets::AssetCatalog::PrefabBuilder build) {
    if (!Engine::Assets::AssetCatalog::Contains(key)) Engine::Assets::AssetCatalog::AddPrefab(key, std::move(build));
}

}  // namespace

// The lines below pass the address of a BuildTemplate function and do not call it; the function
// needs a root object, which whoever runs the builder supplies.
void RegisterTemplateViews() {
    // Key and builder must come from the same class. Both have the same type from one view to the
    // next, so the compiler would accept a mismatched pair and the popup would come up with the
    // wrong view.
    Add(Popups::SkerrinConnectErrorPopupView::TemplateKey, &Popups::SkerrinConnectErrorPopupView::BuildTemplate);
    Add(Popups::SkerrinItemUnlockPopupView::TemplateKey, &Popups::SkerrinItemUnlockPopupView::BuildTemplate);
    Add(Popups::SkerrinSuggestPopupView::TemplateKey, &Popups::SkerrinSuggestPopupView::BuildTemplate);
    Add(Popups::SkerrinRateGameScreenView::TemplateKey, &Popups::SkerrinRateGameScreenView::BuildTemplate);
    Add(Popups::SkerrinSettingPopupView::TemplateKey, &Popups::SkerrinSettingPopupView::BuildTemplate);
    Add(Popups::SkerrinDailyRewardPopupView::TemplateKey, &Popups::SkerrinDailyRewardPopupView::BuildTemplate);
    // The pictures the daily-reward table names, beside the popup that shows them.
    Popups::SkerrinDailyRewardPictures::Register();
    // From here on come the full screens. The keys have to differ from one another as well, since
    // Add would silently skip the second of two views sharing one.
    Add(Main::SkerrinGameplayScreen::TemplateKey, &Main::SkerrinGameplayScreen::BuildTemplate);
    Add(Main::SkerrinHomeSimpleScreenView::TemplateKey, &Main::SkerrinHomeSimpleScreenView::BuildTemplate);
    Add(Main::SkerrinHomeTapToPlayScreenView::TemplateKey, &Main::SkerrinHomeTapToPlayScreenView::BuildTemplate);
    Add(Main::SkerrinLevelSelectScreenView::TemplateKey, &Main::SkerrinLevelSelectScreenView::BuildTemplate);
    Add(Main::SkerrinLoseScreenView::TemplateKey, &Main::SkerrinLoseScreenView::BuildTemplate);
    Add(Main::SkerrinWinScreenView::TemplateKey, &Main::SkerrinWinScreenView::BuildTemplate);
    Add(Main::SkerrinLoseOP2Screen::TemplateKey, &Main::SkerrinLoseOP2Screen::BuildTemplate);
    Add(Main::SkerrinWinOP2Screen::TemplateKey, &Main::SkerrinWinOP2Screen::BuildTemplate);
    Add(Loading::SkerrinLoadingScreenView::TemplateKey, &Loading::SkerrinLoadingScreenView::BuildTemplate);
    // This screen and the collection screen at the end are separate classes in separate
    // namespaces, each registered under its own class's key.
    Add(Main::CollectionNew::SkerrinNewCollectionScreen::TemplateKey,
        &Main::CollectionNew::SkerrinNewCollectionScreen::BuildTemplate);
    Add(Main::StartPack::SkerrinStaterPackScreenView::TemplateKey,
        &Main::StartPack::SkerrinStaterPackScreenView::BuildTemplate);
    Add(Main::Collection::SkerrinCollectionScreenView::TemplateKey,
        &Main::Collection::SkerrinCollectionScreenView::BuildTemplate);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
