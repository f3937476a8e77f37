// Labels, locations and locators, dependency downloads, references, and the
// custom-operation runner with chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets/AssetReference.hpp"
#include "engine/Assets/AssetSystem.hpp"
#include "engine/Assets/TextAsset.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace LabelsAndOperationsTest {
namespace {

using namespace Engine;
using namespace Engine::Assets;

// Makes a text asset whose content follows from its name: Text("Help") holds "Help text".
std::shared_ptr<TextAsset> Text(const std::string& name) {
    return std::make_shared<TextAsset>(name, name + " text");
}

// Three entries with overlapping labels: "texts" covers Help and Credits, "ui" covers Help and
// Popup. Help is the only one with both, which the merge checks below rely on.
class LabelsAndOperations : public ::testing::Test {
protected:
    void SetUp() override {
        AssetCatalog::Add<TextAsset>("Help", [] { return Text("Help"); }, {"texts", "ui"});
        AssetCatalog::AddPrefab("Popup", [](GameObject&) {}, {"ui"});
        AssetCatalog::Add<TextAsset>("Credits", [] { return Text("Credits"); }, {"texts"});
        // The alias is a second key for Popup, in the form of an asset id, and leads to the same
        // entry.
        AssetCatalog::AddAlias("Popup", "0f8fad5bd9cb469fa16570867728950e");
    }

    Testing::HeadlessEngine engine;
};

TEST_F(LabelsAndOperations, LabelsLocateAndLoadTheirAssetsInCatalogOrder) {
    auto locations = AssetSystem::LoadResourceLocationsAsync("ui");
    // Locations come from the catalog alone, so the handle is complete without a frame step.
    ASSERT_TRUE(locations.IsDone());
    ASSERT_EQ(locations.Result().size(), 2u);
    EXPECT_EQ(locations.Result()[0].PrimaryKey, "Help");
    EXPECT_EQ(locations.Result()[1].PrimaryKey, "Popup");
    EXPECT_TRUE(AssetSystem::LoadResourceLocationsAsync("nothing").Result().empty());

    // The one locator knows addresses, labels and aliases; an alias locates its entry.
    const auto locators = AssetSystem::ResourceLocators();
    ASSERT_EQ(locators.size(), 1u);
    // Keys appear in the order they were first added, without repeats: Help brings "texts" and
    // "ui", so Popup and Credits add only their own names, and the alias comes last.
    EXPECT_EQ(locators[0]->Keys(), (std::vector<std::string>{"Help", "texts", "ui", "Popup", "Credits",
                                                             "0f8fad5bd9cb469fa16570867728950e"}));
    std::vector<ResourceLocation> found;
    EXPECT_TRUE(locators[0]->Locate("0f8fad5bd9cb469fa16570867728950e", std::nullopt, found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].InternalId, "Popup");
    // The key exists but its entry is a prefab, so asking for a TextAsset finds nothing.
    EXPECT_FALSE(locators[0]->Locate("Popup", std::type_index(typeid(TextAsset)), found));

    // Untyped, a prefab key answers its template; converted, one of its components.
    auto popup = AssetSystem::LoadAssetAsync("0f8fad5bd9cb469fa16570867728950e");
    GameObject* popupTemplate = popup.WaitForCompletion().As<GameObject>();
    ASSERT_NE(popupTemplate, nullptr);
    EXPECT_EQ(popupTemplate->Name(), "Popup");
    // Convert gives a typed view of the same load: the Transform it answers is the one on the
    // template itself.
    EXPECT_EQ(popup.Convert<Transform>().Result(), popupTemplate->GetTransform());
    // Handles compare equal when they stand for the same load, so the typed request by name joins
    // the untyped one made by alias.
    EXPECT_EQ(AssetSystem::LoadAssetAsync<GameObject>("Popup"), popup.Convert<GameObject>());

    auto texts = AssetSystem::LoadAssetsAsync<TextAsset>("texts");
    auto help = AssetSystem::LoadAssetAsync<TextAsset>("Help");
    EXPECT_EQ(help.ReferenceCount(), 2);  // the label load shares the key's load
    engine.Step();
    ASSERT_EQ(texts.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_EQ(texts.Result().size(), 2u);
    EXPECT_EQ(texts.Result()[0]->Name(), "Help");
    EXPECT_EQ(texts.Result()[1]->Name(), "Credits");
    // Releasing the label load gives back its hold on Help, so the count drops from 2 to the 1
    // held by help.
    AssetSystem::Release(texts);
    EXPECT_EQ(help.ReferenceCount(), 1);

    // An unknown label fails the load with an error, whereas looking up locations for an unknown
    // label succeeded with an empty list.
    auto none = AssetSystem::LoadAssetsAsync<TextAsset>("sounds");
    engine.Step();
    EXPECT_EQ(none.ErrorMessage(), "sounds is not valid for 'TextAsset'.");
}

TEST_F(LabelsAndOperations, DependenciesAreAnsweredAtOnceAndReferencesCheckTheirKeys) {
    EXPECT_EQ(AssetSystem::DownloadDependenciesAsync("ui").Status(), AsyncOperationStatus::Succeeded);
    // With several keys the default merge keeps only entries found under all of them. "texts" and
    // "ui" share Help, so this succeeds.
    EXPECT_EQ(AssetSystem::DownloadDependenciesAsync({"texts", "ui"}).Status(),
              AsyncOperationStatus::Succeeded);
    // Credits and Popup have no entry in common, so the default merge is empty and fails. Union
    // accepts the same pair.
    auto disjoint = AssetSystem::DownloadDependenciesAsync({"Credits", "Popup"});
    EXPECT_TRUE(disjoint.IsDone());
    EXPECT_EQ(disjoint.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(AssetSystem::DownloadDependenciesAsync({"Credits", "Popup"}, MergeMode::Union).Status(),
              AsyncOperationStatus::Succeeded);
    // The second argument releases the handle on completion. It still reports done, but it is no
    // longer valid, so its status should not be read.
    auto released = AssetSystem::DownloadDependenciesAsync("ui", true);
    EXPECT_TRUE(released.IsDone());
    EXPECT_FALSE(released.IsValid());

    EXPECT_TRUE(AssetReference("0f8fad5bd9cb469fa16570867728950e").RuntimeKeyIsValid());
    EXPECT_TRUE(AssetLabelReference("ui").RuntimeKeyIsValid());
    EXPECT_FALSE(AssetLabelReference("sounds").RuntimeKeyIsValid());
    AssetReference unknown("5d1b");
    EXPECT_FALSE(unknown.RuntimeKeyIsValid());
    try {
        unknown.CheckRuntimeKey();
        // Reached only if the check lets the key pass; without it a missing exception would go
        // unnoticed.
        ADD_FAILURE() << "an unknown key passed the check";
    } catch (const InvalidKeyException& error) {
        EXPECT_STREQ(error.what(), "RuntimeKey is not valid for '[5d1b]'.");
    }
}

// Completes when told to, with the count it was given.
class CountOperation : public AsyncOperationBase<std::vector<int>> {
public:
    // Set by Execute, so the test can tell that the runner started the operation before anything
    // finished it.
    bool Executed = false;
    // Fills the result with count sevens: Finish(3, true) yields {7, 7, 7}. The message matters
    // only when success is false.
    void Finish(int count, bool success) { Complete(std::vector<int>(count, 7), success, "counting failed"); }

protected:
    // Starting leaves the operation pending; it completes only when the test calls Finish.
    void Execute() override { Executed = true; }
};

TEST_F(LabelsAndOperations, TheRunnerStartsCustomOperationsAndChainsFollowThem) {
    auto operation = std::make_shared<CountOperation>();
    auto handle = AssetSystem::StartOperation<std::vector<int>>(operation);
    EXPECT_TRUE(operation->Executed);
    // An operation object can be started once. A second start throws instead of running Execute
    // again.
    EXPECT_THROW(AssetSystem::StartOperation<std::vector<int>>(operation), InvalidOperationException);

    // The callback runs after the dependency completes and returns the operation whose result
    // becomes the chain's. Here it names a text after the element count.
    auto chained = AssetSystem::CreateChainOperation<TextAsset, std::vector<int>>(
        handle, [](const AsyncOperationHandle<std::vector<int>>& done) {
            return AssetSystem::CreateCompletedOperation<TextAsset>(
                Text(std::to_string(done.Result().size())));
        });
    EXPECT_EQ(handle.ReferenceCount(), 2);  // the chain holds its dependency
    EXPECT_FALSE(chained.IsDone());
    // No frame step follows: finishing the dependency completes the chain within this call,
    // because the callback returns an operation that is already complete.
    operation->Finish(3, true);
    ASSERT_TRUE(chained.IsDone());
    EXPECT_EQ(handle.Result(), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(chained.Result()->Name(), "3");
    // Releasing the chain also releases its hold on the dependency, so the count falls from 2 to
    // 1.
    AssetSystem::Release(chained);
    EXPECT_EQ(handle.ReferenceCount(), 1);

    auto failing = std::make_shared<CountOperation>();
    auto failed = AssetSystem::StartOperation<std::vector<int>>(failing);
    // The callback offers only an empty handle, so the status and message checked below have to
    // come from the failed dependency.
    auto followed = AssetSystem::CreateChainOperation<TextAsset, std::vector<int>>(
        failed,
        [](const AsyncOperationHandle<std::vector<int>>&) { return AsyncOperationHandle<TextAsset>(); });
    failing->Finish(0, false);
    EXPECT_EQ(followed.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(followed.ErrorMessage(), "counting failed");
}

}  // namespace
}  // namespace LabelsAndOperationsTest
