/*
 * Exercises the list, grid and multi-template adapters and the item presenter helpers inside a
 * headless scene. Small recording views and presenters note which value was bound and when, and
 * the tests compare these notes with the adapter's visible holders. A test builds a scroll view
 * with MakeView, fills it through InitItemAdapter and runs the returned task, then scrolls and
 * steps the engine so that the visible items change. The later tests leave the adapters aside and
 * drive the presenters, their views and the screen manager directly. The presenter types must be
 * in the default registry first, which SetUp sees to.
 */
#include <map>
#include <set>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPoolablePresenter.hpp"
#include "core/Scripts/UIModule/Adapter/BasicGridAdapter.hpp"
#include "core/Scripts/UIModule/Adapter/BasicListAdapter.hpp"
#include "core/Scripts/UIModule/Adapter/MultipleTemplatesListAdapter.hpp"
#include "core/Scripts/UIModule/Adapter/TViewComponent.hpp"
#include "core/Scripts/UIModule/ExtensionMethod.hpp"
#include "tests/core/UIModule/ScreenFlowTestSupport.hpp"

namespace ItemAdapterTest {
namespace {

using namespace ScreenFlowTest;

// Shows -1 until a presenter writes to it. Item values start at 0, so an unbound cell cannot pass
// for a bound one.
class CellView : public TViewComponent {
public:
    int Shown = -1;
};

struct CellModel {
    int Value = 0;
};

// Records what happens to it, and writes its item's value into its view.
class CellPresenter : public BaseUIItemPresenter<CellView, CellModel> {
public:
    using Inject = DI::Deps<AssetLibrary::IGameAssets&>;
    using BaseUIItemPresenter::BaseUIItemPresenter;
    // The value is recorded even without a view, so Bound and Calls show what the presenter was
    // given while Shown shows what reached the view. Calls keeps the order, which the counters
    // alone would lose.
    void BindData(CellModel model) override {
        Bound = model.Value;
        Calls.push_back("bind " + std::to_string(model.Value));
        if (View() != nullptr) View()->Shown = model.Value;
    }
    // Counts and notes the call but leaves the view in place, so a presenter can be bound again
    // afterwards, giving "bind 0", "dispose", "bind 0".
    void Dispose() override {
        ++Disposes;
        ++TotalDisposes;
        Calls.push_back("dispose");
    }
    int Bound = -1;
    int Disposes = 0;
    // Shared by all cell presenters and kept between tests, so a test must set it to 0 before it
    // measures.
    static inline int TotalDisposes = 0;
    std::vector<std::string> Calls;
};

// Rows of two kinds: "RowA" (50 high) and "RowB" (80 high), each with its presenter class.
struct RowModel : MultipleTemplatesModel {
    // A row's expected value equals its index in the tests, so a presenter bound to the wrong row
    // is noticed.
    int Value = 0;
    bool IsB = false;
    // Set: used in place of the kind's template and presenter class.
    std::string Template;
    // NoType() means "not set"; PresenterType() then chooses by IsB.
    Reflection::TypeId Presenter = Reflection::NoType();
    // An explicit Template wins over the kind. With Template empty, IsB true gives "RowB" and
    // false gives "RowA"; with Template "RowC" the kind no longer matters.
    std::string TemplateName() const override { return !Template.empty() ? Template : IsB ? "RowB" : "RowA"; }
    Reflection::TypeId PresenterType() const override;
};
// Common base through which the adapter hands out rows of both kinds. The two classes below differ
// in type alone, so a dynamic_cast tells which one the adapter made.
class RowPresenter : public BaseUIItemPresenter<CellView, RowModel> {
public:
    using BaseUIItemPresenter::BaseUIItemPresenter;
    void BindData(RowModel model) override { Bound = model.Value; }
    int Bound = -1;
};
class RowAPresenter : public RowPresenter {
public:
    using Inject = DI::Deps<AssetLibrary::IGameAssets&>;
    using RowPresenter::RowPresenter;
};
class RowBPresenter : public RowPresenter {
public:
    using Inject = DI::Deps<AssetLibrary::IGameAssets&>;
    using RowPresenter::RowPresenter;
};
// Defined after the presenter classes because it names their type ids, while those classes in turn
// need RowModel to be complete.
Reflection::TypeId RowModel::PresenterType() const {
    if (Presenter != Reflection::NoType()) return Presenter;
    return IsB ? Reflection::TypeIdOf<RowBPresenter>() : Reflection::TypeIdOf<RowAPresenter>();
}
using Rows = MultipleTemplatesListAdapter<RowModel, CellView, RowPresenter>;

// Pooled form: shown while spawned, hidden when returned.
class PooledCellPresenter : public BaseUIItemPoolablePresenter<CellView, CellModel> {
public:
    using Inject = DI::Deps<AssetLibrary::IGameAssets&>;
    using BaseUIItemPoolablePresenter::BaseUIItemPoolablePresenter;
    // Nothing to bind: the test that uses this class looks at Dispose() and the view's active
    // state.
    void BindData(CellModel) override {}
};

using Grid = BasicGridAdapter<CellModel, CellView, CellPresenter>;
using List = BasicListAdapter<CellModel, CellView, CellPresenter>;

// Values run from base upwards: Models(20) gives 0 to 19 and Models(20, 100) gives 100 to 119.
// With base 0 a model's value equals its index, which ExpectVisibleBoundOnce relies on.
std::vector<CellModel> Models(int count, int base = 0) {
    std::vector<CellModel> models;
    for (int i = 0; i < count; ++i) models.push_back({base + i});
    return models;
}

// Adds the item types and scroll view builders to the screen flow fixture, whose SetUp has to run
// first.
class ItemAdapterTest : public ScreenFlowFixture {
protected:
    void SetUp() override {
        ScreenFlowFixture::SetUp();
        auto& registry = Reflection::TypeRegistry::Default();
        // The default registry outlives a single test, so the types are added once. CellView
        // stands for the whole group: a type added to the block below is registered together with
        // it.
        if (registry.Find<CellView>() == nullptr) {
            Reflection::ModuleBuilder module(registry, "Test");
            module.Class<CellView>("CellView", "Test").Base<TViewComponent>();
            module.Class<CellPresenter>("CellPresenter", "Test");
            // The Base entries tell the registry which classes are row presenters. CellPresenter
            // has none, which makes it the wrong presenter class in the failure test.
            module.Class<RowPresenter>("RowPresenter", "Test").Abstract();
            module.Class<RowAPresenter>("RowAPresenter", "Test").Base<RowPresenter>();
            module.Class<RowBPresenter>("RowBPresenter", "Test").Base<RowPresenter>();
        }
    }

    // A cell template (100 by 50) with a CellView on a child.
    RectTransform* CellTemplate(Transform* parent, const char* name = "Cell", float height = 50) {
        // The view sits on the child "Body" and not on the root, so an adapter has to search the
        // children for it. The root's name matters too: multi-template rows choose their template
        // by it, and copies are named after it, such as "RowA(Clone)".
        GameObject* root = UI::DefaultControls::CreateUIObject(name, parent);
        auto* rect = root->GetComponent<RectTransform>();
        rect->SetSizeDelta({100, height});
        GameObject* child = UI::DefaultControls::CreateUIObject("Body", root->GetTransform());
        child->AddComponent<CellView>();
        return rect;
    }

    // A scroll view of 400 by 300 under the show root.
    template <class TAdapter>
    TAdapter* MakeView() {
        GameObject* go = UI::DefaultControls::CreateUIObject("Scroll", manager->CurrentRootScreen());
        auto* rect = go->GetComponent<RectTransform>();
        // With both anchors at one point the size delta is the actual size, so the view is 400 by
        // 300 whatever the parent's size.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({400, 300});
        GameObject* content = UI::DefaultControls::CreateUIObject("Content", go->GetTransform());
        auto* adapter = go->AddComponent<TAdapter>();
        // Content, viewport and template have to be set before InitItemAdapter. A test that needs
        // other templates or a grid layout changes the parameters between MakeView and that call.
        adapter->SetContent(content->GetComponent<RectTransform>());
        adapter->SetViewport(rect);
        adapter->Parameters().ItemTemplate = CellTemplate(go->GetTransform());
        // Matches the template's default height. A 300 high viewport therefore shows about 300 /
        // 50 = 6 list rows, far fewer than the tests supply.
        adapter->Parameters().DefaultItemSize = 50;
        return adapter;
    }

    DI::DiContainer& Container() { return *DI::SceneContext::CurrentContainer(); }

    // Every visible holder's view shows its own item, through its own presenter.
    template <class TAdapter>
    void ExpectVisibleBoundOnce(TAdapter& view) {
        // Guards against passing on an empty view, where the loop would check nothing. Callers
        // must have used models whose value equals their index.
        ASSERT_GT(view.VisibleItemsCount(), 0);
        std::set<CellPresenter*> seen;
        for (const auto& holder : view.VisibleHolders()) {
            const int index = holder->ItemIndex();
            CellPresenter* presenter = view.GetPresenterAtIndex(index);
            ASSERT_NE(presenter, nullptr) << index;
            // insert() reports false in second when the presenter was already in the set, meaning
            // that two visible items share it.
            EXPECT_TRUE(seen.insert(presenter).second) << "presenter shared at " << index;
            auto* cell = holder->RootObject()->template GetComponentInChildren<CellView>(true);
            EXPECT_EQ(presenter->View(), cell) << index;
            EXPECT_EQ(presenter->Bound, index) << index;
            EXPECT_EQ(cell->Shown, index) << index;
        }
    }
};

TEST_F(ItemAdapterTest, AGridOfAThousandKeepsOnePresenterPerVisibleItemAcrossAScroll) {
    Grid* grid = MakeView<Grid>();
    grid->Parameters().CellsPerLine = 4;
    grid->Parameters().CellSize = {100, 50};
    Run(grid->InitItemAdapter(Models(1000), Container()));
    EXPECT_EQ(grid->GetItemsCount(), 1000);
    EXPECT_EQ(grid->FirstVisibleIndex(), 0);
    ExpectVisibleBoundOnce(*grid);

    // Jump to the middle: the items first shown there get their own presenters,
    // under their own indices, whatever order they were first bound in.
    grid->SetScrollOffset(grid->GetItemOffset(600));
    // The scroll offset is set first and a frame is stepped after it, so the visible holders have
    // been updated before they are checked.
    engine.Step();
    // Allows one line of four above the target: 600 - 4 = 596.
    EXPECT_GE(grid->FirstVisibleIndex(), 596);
    ExpectVisibleBoundOnce(*grid);
    EXPECT_EQ(grid->GetPresenterAtIndex(300), nullptr);  // never shown

    // Back to the start: the first items' presenters are bound again, in order.
    CellPresenter* first = grid->GetPresenterAtIndex(0);
    grid->SetScrollOffset(0);
    engine.Step();
    ExpectVisibleBoundOnce(*grid);
    EXPECT_EQ(grid->GetPresenterAtIndex(0), first);
    // The first bind is from the initial fill, the last from the scroll back, with exactly one
    // dispose between them. A presenter made anew would show a single bind.
    const std::vector<std::string> rebind{"bind 0", "dispose", "bind 0"};
    EXPECT_EQ(first->Calls, rebind);
    // The valid indices are 0 to 999. An index in range without a presenter gives null, as for 300
    // above, while one past the end throws.
    EXPECT_THROW(grid->GetPresenterAtIndex(1000), ArgumentOutOfRangeException);
}

TEST_F(ItemAdapterTest, AListRebindsAfterReplaceAllAndDisposesTheOldPresentersOnce) {
    List* list = MakeView<List>();
    Run(list->InitItemAdapter(Models(20), Container()));
    ExpectVisibleBoundOnce(*list);
    // Presenters are made for shown items, not for all 20 models, so the visible count is the
    // number of disposals to expect. It is read before the second fill replaces the holders.
    const int created = list->VisibleItemsCount();
    CellPresenter::TotalDisposes = 0;

    Run(list->InitItemAdapter(Models(20, 100), Container()));
    EXPECT_EQ(CellPresenter::TotalDisposes, created);  // each old presenter once
    EXPECT_EQ(list->Models().Count(), 20);
    for (const auto& holder : list->VisibleHolders()) {
        CellPresenter* presenter = list->GetPresenterAtIndex(holder->ItemIndex());
        ASSERT_NE(presenter, nullptr);
        EXPECT_EQ(presenter->Bound, 100 + holder->ItemIndex());
        EXPECT_EQ(holder->RootObject()->GetComponentInChildren<CellView>(true)->Shown, 100 + holder->ItemIndex());
        // A single bind and no dispose proves that the presenter is new and was not carried over
        // from the first fill.
        const std::vector<std::string> fresh{"bind " + std::to_string(100 + holder->ItemIndex())};
        EXPECT_EQ(presenter->Calls, fresh);
    }

    // A forced update binds the visible items again through the same presenters.
    CellPresenter* zero = list->GetPresenterAtIndex(0);
    list->ForceUpdateFullVisibleItems();
    EXPECT_EQ(zero->Calls.back(), "bind 100");
    EXPECT_EQ(list->GetPresenterAtIndex(0), zero);

    // An empty list is a valid fill: it clears the models and the holders, and index 0 is then out
    // of range.
    Run(list->InitItemAdapter({}, Container()));
    EXPECT_EQ(list->Models().Count(), 0);
    EXPECT_EQ(list->VisibleItemsCount(), 0);
    EXPECT_THROW(list->GetPresenterAtIndex(0), ArgumentOutOfRangeException);
}

TEST_F(ItemAdapterTest, AMultiTemplateListUsesEachModelsTemplateAndPresenterClass) {
    Rows* rows = MakeView<Rows>();
    Transform* parent = rows->GetTransform();
    // MakeView has set the single template; this adapter is given its templates as a list instead,
    // so the other one is cleared.
    rows->Parameters().ItemTemplate = nullptr;
    rows->Parameters().itemTemplates = {CellTemplate(parent, "RowA", 50), CellTemplate(parent, "RowB", 80)};
    std::vector<RowModel> models;
    for (int i = 0; i < 60; ++i) {
        RowModel model;
        model.Value = i;
        // Rows 0, 3, 6 and so on are of kind B. Each group of three is thus 80 + 50 + 50 = 180
        // high, and row 0 measures 80 while row 1 measures 50.
        model.IsB = i % 3 == 0;
        models.push_back(model);
    }
    Run(rows->InitItemAdapter(models, Container()));
    EXPECT_FLOAT_EQ(rows->GetItemSize(0), 80);
    EXPECT_FLOAT_EQ(rows->GetItemSize(1), 50);

    // Goes forward in two jumps and then back, so that holders of both kinds have to be released
    // and filled again for other indices.
    for (float offset : {0.0f, 700.0f, 1900.0f, 300.0f}) {
        rows->SetScrollOffset(offset);
        engine.Step();
        ASSERT_GT(rows->VisibleItemsCount(), 0);
        for (const auto& holder : rows->VisibleHolders()) {
            const int index = holder->ItemIndex();
            // Worked out from the index and not read from the model, so the check does not depend
            // on the adapter's own data.
            const bool isB = index % 3 == 0;
            RowPresenter* presenter = rows->GetPresenterAtIndex(index);
            ASSERT_NE(presenter, nullptr);
            EXPECT_EQ(dynamic_cast<RowBPresenter*>(presenter) != nullptr, isB) << index;
            EXPECT_EQ(presenter->Bound, index);
            EXPECT_EQ(holder->RootObject()->Name(), isB ? "RowB(Clone)" : "RowA(Clone)") << index << " at " << offset;
            EXPECT_EQ(presenter->View(), holder->RootObject()->GetComponentInChildren<CellView>(true));
        }
    }

    // New models of the other kinds: holders made for one presenter class
    // are never reused for the other, although their old item indices now
    // name items of the other kind.
    for (RowModel& model : models) model.IsB = !model.IsB;
    Run(rows->InitItemAdapter(models, Container()));
    rows->SetScrollOffset(0);
    engine.Step();
    for (const auto& holder : rows->VisibleHolders()) {
        const bool isB = holder->ItemIndex() % 3 != 0;
        EXPECT_EQ(holder->RootObject()->Name(), isB ? "RowB(Clone)" : "RowA(Clone)") << holder->ItemIndex();
        EXPECT_EQ(dynamic_cast<RowBPresenter*>(rows->GetPresenterAtIndex(holder->ItemIndex())) != nullptr, isB);
    }
}

TEST_F(ItemAdapterTest, AMultiTemplateModelNamingAnUnknownTemplateOrPresenterFails) {
    // KeyNotFound selects the expected exception: true for a missing template, false for a
    // presenter class of the wrong type.
    struct Case {
        const char* Name;
        std::string Template;
        Reflection::TypeId Presenter;
        bool KeyNotFound;
    } cases[] = {{"unknown template", "RowC", Reflection::TypeIdOf<RowAPresenter>(), true},
                 {"not a row presenter", "RowA", Reflection::TypeIdOf<CellPresenter>(), false}};
    for (const Case& c : cases) {
        Rows* rows = MakeView<Rows>();
        rows->Parameters().ItemTemplate = nullptr;
        // Only "RowA" is offered, so "RowC" cannot be found. The second case uses the existing
        // "RowA", which leaves the presenter class as the one cause of its failure.
        rows->Parameters().itemTemplates = {CellTemplate(rows->GetTransform(), "RowA", 50)};
        RowModel model;
        model.Template = c.Template;
        model.Presenter = c.Presenter;
        Async::Task<> task = rows->InitItemAdapter({model}, Container());
        // The failure is stored in the task and does not leave Run(); Result() below throws it.
        Run(task);
        ASSERT_TRUE(task.IsFaulted()) << c.Name;
        if (c.KeyNotFound)
            EXPECT_THROW(task.Result(), KeyNotFoundException) << c.Name;
        else
            EXPECT_THROW(task.Result(), InvalidCastException) << c.Name;
    }
}

TEST_F(ItemAdapterTest, InitScreenManuallyBindsAViewAlreadyInTheScene) {
    GameObject* placed = Object::Instantiate(
        Assets::AssetSystem::LoadAssetAsync<GameObject>("ScreenA").WaitForCompletion(), manager->CurrentRootScreen());
    // Gives the copy the plain prefab name, since a copy is otherwise named with a "(Clone)"
    // suffix.
    placed->SetName("ScreenA");
    std::vector<ManualInitScreenSignal> signals;
    // Subscribed before the presenter is set up, so that the check for no signals before the start
    // means something.
    bus->Subscribe<ManualInitScreenSignal>([&signals](const ManualInitScreenSignal& s) { signals.push_back(s); });
    // A sub-container keeps the manual binding apart from the scene's container, and it can be
    // started and ended within the test.
    std::shared_ptr<DI::DiContainer> scene = Container().CreateSubContainer();
    ExtensionMethod::InitScreenManually<APresenter>(*scene);
    EXPECT_TRUE(signals.empty());  // made when the container starts
    scene->Start();
    auto presenter = scene->Resolve<APresenter>();
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].ScreenPresenter, presenter.get());
    EXPECT_FALSE(signals[0].IncludingBindData);
    EXPECT_EQ(presenter->CurrentTransform(), placed->GetComponent<RectTransform>());
    EXPECT_EQ(presenter->Binds, 0);  // attached, not bound
    // Opening the screen must find the presenter attached above, not make a second one; the count
    // then goes from 0 to 1.
    EXPECT_EQ(Open<APresenter>(), presenter.get());
    EXPECT_EQ(presenter->Binds, 1);
    // The screens are closed while the container that made the presenter is still running, and the
    // container is ended after that.
    Run(manager->CloseAllScreenAsync());
    scene->End();
}

}  // namespace
}  // namespace ItemAdapterTest

namespace ItemAdapterTest {
namespace {

using namespace ScreenFlowTest;

TEST_F(ItemAdapterTest, AnItemPresenterLoadsItsViewByTheViewClassNameOnce) {
    // The catalog key has to equal the view's class name, because the presenter loads its view
    // under that name.
    Assets::AssetCatalog::AddPrefab("CellView", [](GameObject& root) { root.AddComponent<CellView>(); });
    // The test project's asset service counts loads per key, which shows whether a view was loaded
    // again.
    auto& assets = *TestProjectInstaller::Assets;
    Transform* parent = manager->CurrentRootScreen();

    auto task = ExtensionMethod::InstantiateUIPresenter<CellPresenter>(Container(), parent, CellModel{3});
    std::shared_ptr<CellPresenter> presenter = Run(task).Result();
    ASSERT_NE(presenter->View(), nullptr);
    EXPECT_EQ(presenter->View()->GetTransform()->Parent(), parent);
    EXPECT_EQ(presenter->View()->Shown, 3);
    EXPECT_EQ(assets.Loads("CellView"), 1);

    // A live view is kept: nothing loaded, nothing made.
    CellView* view = presenter->View();
    Run(presenter->SetView(parent));
    EXPECT_EQ(presenter->View(), view);
    EXPECT_EQ(assets.Loads("CellView"), 1);

    // Add binds and appends once the view has loaded.
    std::vector<std::shared_ptr<CellPresenter>> list;
    ExtensionMethod::Add(list, Container().Instantiate<CellPresenter>(), parent, CellModel{5});
    // Add gives nothing to wait on, so the engine is stepped until the presenter appears. The
    // limit of 10 frames makes a failed load end in the assertion below instead of an endless
    // loop.
    for (int i = 0; i < 10 && list.empty(); ++i) engine.Step();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->View()->Shown, 5);

    presenter->SetActiveView(false);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
}

TEST_F(ItemAdapterTest, ItemPresenterHelpersBindExistingPresentersAndMeasureBoxes) {
    // An existing presenter is only bound again: no new presenter, its view kept.
    std::shared_ptr<CellPresenter> presenter;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* viewA = a->AddComponent<CellView>();
    // The presenter is passed by reference: a null pointer is filled with a new presenter, an
    // existing one is kept.
    ExtensionMethod::InstantiateUIPresenter(Container(), presenter, viewA, CellModel{7});
    ASSERT_NE(presenter, nullptr);
    CellPresenter* first = presenter.get();
    // The view on b is ignored here. The value 8 therefore arrives in viewA, which showed 7
    // before.
    ExtensionMethod::InstantiateUIPresenter(Container(), presenter, b->AddComponent<CellView>(), CellModel{8});
    EXPECT_EQ(presenter.get(), first);
    EXPECT_EQ(presenter->View(), viewA);
    EXPECT_EQ(viewA->Shown, 8);
    // AView is a view but not a CellView, so it is refused with an exception.
    EXPECT_THROW(presenter->SetView(static_cast<IUIView*>(b->AddComponent<AView>())), InvalidCastException);
    // The cast picks the overload that takes a view, as SetView also accepts a parent transform
    // and a bare nullptr would not say which is meant.
    presenter->SetView(static_cast<IUIView*>(nullptr));
    EXPECT_EQ(presenter->View(), nullptr);
    presenter->SetActiveView(false);  // no view: nothing

    auto pooled = Container().Instantiate<PooledCellPresenter>();
    pooled->SetView(viewA);
    pooled->Dispose();  // not spawned from a pool: nothing
    EXPECT_TRUE(a->ActiveSelf());

    // Centre and full size: a size of 2 reaches 1 to each side, so this box spans -1 to 1 on each
    // axis.
    const Bounds unit(Vector3(0, 0, 0), Vector3(2, 2, 2));
    struct Case {
        Vector3 Center;
        bool Overlaps;
    } cases[] = {{{2, 0, 0}, true}, {{0, 0, 2}, true}, {{1, 1, 1}, true}, {{2.01f, 0, 0}, false},
                 {{0, -2.5f, 0}, false}, {{0, 0, 3}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ExtensionMethod::CheckObjectOnBound(*viewA, unit, Bounds(c.Center, Vector3(2, 2, 2))), c.Overlaps)
            << c.Center.X << "," << c.Center.Y << "," << c.Center.Z;

    auto* parent = UI::DefaultControls::CreateUIObject("Parent", manager->CurrentRootScreen())->GetComponent<RectTransform>();
    parent->SetAnchorMin({0.5f, 0.5f});
    parent->SetAnchorMax({0.5f, 0.5f});
    parent->SetSizeDelta({300, 90});
    auto* child = UI::DefaultControls::CreateUIObject("Child", parent)->GetComponent<RectTransform>();
    child->SetSizeDelta({100, 40});
    // The width is taken from the parent, 100 becoming 300, and the child keeps its own height of
    // 40 instead of the parent's 90.
    ExtensionMethod::FillChildWidthWithParentWidth(*presenter, *child, *parent);
    EXPECT_EQ(child->SizeDelta(), Vector2(300, 40));
}

}  // namespace
}  // namespace ItemAdapterTest
