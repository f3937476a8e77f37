// The shop fixture's bodies, compiled once for all the tests that use it.
#include "tests/template/Scenes/Main/CollectionNew/ShopTestSupport.hpp"

namespace ShopTests {

// Each record is a new instance bound only for its controller, so tests change it through
// Inventory() and Levels(), and a new container starts with fresh records. AsCached keeps one
// controller per container, which lets a test and the screen under test see the same state.
void BindShopServices(DI::DiContainer& container) {
    Sk::Signals::SkerrinDeclareSignalInstaller::Install(container);
    container.Bind<Models::SkerrinInventoryData>()
        .FromInstance(std::make_shared<Models::SkerrinInventoryData>())
        .WhenInjectedInto<SkerrinInventoryDataController>();
    container.Bind<Models::SkerrinUserLevelData>()
        .FromInstance(std::make_shared<Models::SkerrinUserLevelData>())
        .WhenInjectedInto<SkerrinLevelDataController>();
    container.Bind<Sk::Services::SkerrinFlyingAnimationController>().AsCached();
    container.Bind<SkerrinInventoryDataController>().AsCached();
    container.Bind<SkerrinLevelDataController>().AsCached();
    container.Bind<Shop::SkerrinCollectionItemViewHelper>().AsCached();
}

ShopFixture::ShopFixture() {
    // moreBindings is read when the lambda runs, not here, so a derived constructor, which runs
    // after this one, can still set it. An empty moreBindings is skipped.
    extraBindings = [this](DI::DiContainer& container) {
        BindShopServices(container);
        if (moreBindings) moreBindings(container);
    };
}

ShopFixture::~ShopFixture() = default;

void ShopFixture::Currencies() {
    Table<Tables::SkerrinCurrencyBlueprint>("Id,Max\nCoin,999999\n");
}

void ShopFixture::Picture(const std::string& key, Color color) {
    // A key is registered once: a later call with another colour keeps the first picture.
    if (Assets::AssetCatalog::Contains(key)) return;
    Assets::AssetCatalog::Add<Render::Sprite>(key, [color] {
        return Sk::Scenes::ViewKit::CircleSprite(160, color, 10.0f, Sk::Scenes::SkerrinLook::Cream);
    });
}

SkerrinInventoryDataController& ShopFixture::Inventory() {
    return *project->Resolve<SkerrinInventoryDataController>();
}

SkerrinLevelDataController& ShopFixture::Levels() {
    return *project->Resolve<SkerrinLevelDataController>();
}

}  // namespace ShopTests
