/*
 * Checks recycling list and grid views on a headless engine that the tests step by hand. MakeView
 * builds a clipped viewport with a content child and sets the parameters; the first engine step
 * then runs the view's Start, after which a test fills Models or calls ResetItems. The view
 * creates or reuses holders and hands them to the update overrides here, which copy the model into
 * ItemView::Shown for the tests to read back. With 50-unit items in a 200-unit viewport four whole
 * items fit, and many expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/UI/RectMask2D.hpp"
#include "engine/UI/Recycling/BoundItemList.hpp"
#include "engine/UI/Recycling/RecyclingGridView.hpp"
#include "engine/UI/Recycling/RecyclingListView.hpp"
#include "tests/engine/UI/UITestSupport.hpp"

namespace RecyclingViewTest {
namespace {

using namespace UITest;

constexpr double Frame = 1.0 / 60.0;

// What an item view shows: the model bound to it.
class ItemView : public Component {
public:
    // -1 means that no model is bound; the models used by these tests are zero or more.
    int Shown = -1;
};

class TestList : public RecyclingListView<ViewsHolder> {
public:
    // Fill this after the first engine step, because Start assigns a new list over whatever is
    // here.
    BoundItemList<int> Models;
    int Created = 0;
    int Updates = 0;
    // Called inside the update pass, once the holder is counted and bound, so a test can call back
    // into the view in the middle of a pass.
    std::function<void(ViewsHolder&)> DuringUpdate;

protected:
    void Start() override {
        // Ties the models to this view: ReplaceAll then sets the item count and rebinds the
        // visible holders without a further call from the test.
        Models = BoundItemList<int>(this);
        RecyclingListView::Start();
    }
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int itemIndex) override {
        // Counts holders built from scratch. A recycled holder does not pass here, so the count
        // stays small however far a test scrolls.
        ++Created;
        auto holder = std::make_unique<ViewsHolder>();
        holder->Init(Parameters().ItemTemplate.Get(), Parameters().Content.Get(), itemIndex);
        return holder;
    }
    void UpdateViewsHolder(ViewsHolder& holder) override {
        ++Updates;
        const int i = holder.ItemIndex();
        // The item count can run ahead of the models: ResetItems(10) before Start leaves Models
        // empty, and item 0 then shows -1 instead of reading past the end.
        holder.RootObject()->GetComponent<ItemView>()->Shown = i < Models.Count() ? Models[i] : -1;
        if (DuringUpdate) DuringUpdate(holder);
    }
};

class TestGrid : public RecyclingGridView<CellViewsHolder> {
public:
    BoundItemList<int> Models;

protected:
    void Start() override {
        Models = BoundItemList<int>(this);
        RecyclingGridView::Start();
    }
    void UpdateCellViewsHolder(CellViewsHolder& holder) override {
        // There is no range check as in TestList, so a grid has to get its items through Models
        // and not through ResetItems.
        holder.RootObject()->GetComponent<ItemView>()->Shown = Models[holder.ItemIndex()];
    }
};

// Sits on the odd template only, so finding it on a holder's root tells which template the holder
// was made from.
class OddMarker : public Component {};

// Odd items use their own template; a holder is only reused for an item of its kind.
class TwoTemplateParams : public RecyclingViewParams {
public:
    Ref<RectTransform> OddTemplate;
    void InitIfNeeded(RecyclingViewBase& view) override {
        RecyclingViewParams::InitIfNeeded(view);
        // OddTemplate must be set before the view initialises; the test does so between MakeView
        // and the first step.
        AssertValidWidthHeight(OddTemplate.Get());
    }
};

// Picks the template by the parity of the index and counts bindings that cross kinds. It has no
// Models, so its item count is set with ResetItems.
class KindList : public RecyclingListView<ViewsHolder, TwoTemplateParams> {
public:
    int Mismatches = 0;

protected:
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int itemIndex) override {
        auto holder = std::make_unique<ViewsHolder>();
        const auto& params = Parameters();
        holder->Init(itemIndex % 2 ? params.OddTemplate.Get() : params.ItemTemplate.Get(),
                     params.Content.Get(), itemIndex);
        return holder;
    }
    void UpdateViewsHolder(ViewsHolder& holder) override {
        // A holder keeps the template it was created with while its index changes on reuse. One
        // made for item 4 and later bound to item 7 would add one here.
        if (IsOdd(holder) != (holder.ItemIndex() % 2 == 1)) ++Mismatches;
    }
    bool IsRecyclable(ViewsHolder& holder, int itemIndex, float) override {
        // Parity alone decides and the float argument is ignored: a holder made for item 2 may go
        // on to show item 8 but not item 9.
        return IsOdd(holder) == (itemIndex % 2 == 1);
    }

private:
    static bool IsOdd(const ViewsHolder& holder) {
        return holder.RootObject()->GetComponent<OddMarker>() != nullptr;
    }
};

// Puts i * factor at index i, so a shown value can be traced to its item: Numbers(3, 2) gives 0,
// 2, 4. Using another factor later exposes holders that were not rebound. The count must not be
// negative, as the cast would turn it into a huge size.
std::vector<int> Numbers(int count, int factor) {
    std::vector<int> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = i * factor;
    return values;
}

class RecyclingViewTest : public UIFixture {
protected:
    GameObject* itemTemplate = nullptr;
    RectTransform* viewport = nullptr;

    void SetUp() override {
        UIFixture::SetUp();
        itemTemplate = GameObject::CreateTemplate("Item");
        itemTemplate->AddComponent<RectTransform>()->SetSizeDelta({100, 50});
        itemTemplate->AddComponent<ItemView>();
    }
    void TearDown() override {
        // The template was created without a parent, so it does not go away with a canvas and is
        // destroyed here by hand.
        Object::DestroyImmediate(itemTemplate);
        UIFixture::TearDown();
    }

    // A 100 x 200 clipped viewport with an empty content child, holding a view V.
    template <class V>
    V* MakeView() {
        // The view is not initialised on return. Parameters can still be changed until the next
        // engine step runs Start, which is how the grid and horizontal tests set their layout.
        Canvas* canvas = PixelCanvas();
        GameObject* go = DefaultControls::CreateUIObject("Scroll", canvas->GetTransform());
        viewport = Place(go, 0, 0, 100, 200);
        go->AddComponent<RectMask2D>();
        auto* view = go->AddComponent<V>();
        auto* content =
            DefaultControls::CreateUIObject("Content", go->GetTransform())->GetComponent<RectTransform>();
        view->SetContent(content);
        view->Parameters().ItemTemplate = itemTemplate->GetComponent<RectTransform>();
        view->Parameters().DefaultItemSize = 50;
        return view;
    }

    static int Shown(const ViewsHolder& holder) {
        // Needs an ItemView on the holder's template, so it does not suit holders made from
        // KindList's odd template, which has none.
        return holder.RootObject()->GetComponent<ItemView>()->Shown;
    }

    // Item views under the content: (active, all).
    static std::pair<std::size_t, std::size_t> ItemViews(RecyclingViewBase* view) {
        GameObject* content = view->Content()->GetGameObject();
        // The flag says whether inactive objects count too; the difference between the two sizes
        // is the number of spare views waiting for reuse.
        return {content->GetComponentsInChildren<ItemView>(false).size(),
                content->GetComponentsInChildren<ItemView>(true).size()};
    }
};

TEST_F(RecyclingViewTest, TheViewIsInitialisedByItsStartOnTheNextFrame) {
    auto* list = MakeView<TestList>();
    EXPECT_FALSE(list->IsInitialized());
    list->ResetItems(10);  // kept for the first pass
    EXPECT_EQ(list->HolderCount(), 0);
    engine.Step();
    EXPECT_TRUE(list->IsInitialized());
    EXPECT_EQ(list->VisibleItemsCount(), 4);

    // The holders go with the view.
    Ref<RectTransform> firstRoot = list->VisibleHolders().front()->Root();
    Object::Destroy(list->GetGameObject());
    // Destroy takes effect during the step, and the Ref reads as false once its target is gone.
    engine.Step();
    EXPECT_FALSE(firstRoot);
}

TEST_F(RecyclingViewTest, TenThousandItemsKeepOnlyTheVisibleHoldersAndFollowTheOffset) {
    auto* list = MakeView<TestList>();
    engine.Step();
    list->Models.ReplaceAll(Numbers(10000, 10));
    EXPECT_EQ(list->GetItemsCount(), 10000);
    EXPECT_FLOAT_EQ(list->ContentLength(), 500000);
    EXPECT_FLOAT_EQ(list->Content()->Size().Y, 500000);
    EXPECT_EQ(list->FirstVisibleIndex(), 0);
    EXPECT_EQ(list->LastVisibleIndex(), 3);

    // The jumps go far forward, slightly back, near the start and to the very end, so holders are
    // reused in both directions. Offset 50025 cuts through items at both edges and shows five of
    // them, 1000 to 1004; 50000 lines up with the items and shows four.
    for (float offset : {50025.0f, 50000.0f, 120.0f, 499800.0f}) {
        list->SetScrollOffset(offset);
        engine.Step(1, Frame);
        const int first = static_cast<int>(offset / 50);
        // An item that only touches the bottom edge is not visible, hence ceil minus one: for
        // offset 120, 320 / 50 is 6.4, rounded up to 7, so the last is 6. For 50000, 50200 / 50 is
        // exactly 1004, so the last is 1003.
        const int last = std::min(9999, static_cast<int>(std::ceil((offset + 200) / 50)) - 1);
        ASSERT_EQ(list->FirstVisibleIndex(), first) << offset;
        ASSERT_EQ(list->LastVisibleIndex(), last) << offset;
        for (const auto& holder : list->VisibleHolders()) {
            EXPECT_EQ(Shown(*holder), holder->ItemIndex() * 10);
            EXPECT_FLOAT_EQ(holder->Root()->AnchoredPosition().Y, -50.0f * holder->ItemIndex());
        }
        const auto [active, all] = ItemViews(list);
        EXPECT_EQ(active, static_cast<std::size_t>(list->VisibleItemsCount()));
        // Allows two inactive spares beyond the visible items.
        EXPECT_LE(all, active + 2);
        EXPECT_LE(list->HolderCount(), list->VisibleItemsCount() + 2);
    }
    // Five holders at most are visible at once, plus the two spares; more would mean that
    // scrolling creates holders instead of reusing them.
    EXPECT_LE(list->Created, 7);

    list->SetScrollOffset(1e9f);  // clamped to the end
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 500000 - 200);
}

TEST_F(RecyclingViewTest, AGridKeepsOneHolderPerVisibleCell) {
    auto* grid = MakeView<TestGrid>();
    grid->Parameters().CellsPerLine = 4;
    grid->Parameters().CellSize = {25, 50};
    engine.Step();
    grid->Models.ReplaceAll(Numbers(1000, 3));
    // 1000 cells at four per line make 250 lines of 50. The viewport shows four lines, hence 16
    // cells.
    EXPECT_FLOAT_EQ(grid->ContentLength(), 250 * 50);
    EXPECT_EQ(grid->VisibleItemsCount(), 16);

    grid->SetScrollOffset(5000);  // row 100 at the top
    engine.Step(1, Frame);
    ASSERT_EQ(grid->FirstVisibleIndex(), 400);
    ASSERT_EQ(grid->LastVisibleIndex(), 415);
    for (const auto& cell : grid->VisibleHolders()) {
        const int i = cell->ItemIndex();
        EXPECT_EQ(Shown(*cell), i * 3);
        // The column is i % 4 and the row i / 4: cell 402 sits at x 50, y -5000. Y is negative
        // because content runs down from its top.
        EXPECT_FLOAT_EQ(cell->Root()->AnchoredPosition().X, 25.0f * static_cast<float>(i % 4));
        EXPECT_FLOAT_EQ(cell->Root()->AnchoredPosition().Y, -50.0f * static_cast<float>(i / 4));
        EXPECT_EQ(cell->Root()->Size(), Vector2(25, 50));
    }
    const auto [active, all] = ItemViews(grid);
    EXPECT_EQ(active, 16u);
    EXPECT_LE(all, 18u);

    grid->ScrollTo(999);  // the last, partial row: only existing items get cells
    engine.Step(1, Frame);
    EXPECT_EQ(grid->LastVisibleIndex(), 999);
    EXPECT_NE(grid->GetCellViewsHolderIfVisible(999), nullptr);
}

TEST_F(RecyclingViewTest, AHorizontalListLaysItemsOutLeftToRight) {
    auto* list = MakeView<TestList>();
    // Orientation, spacing and padding are set before the first step, so Start already sees them.
    list->Parameters().Orientation = ScrollOrientation::Horizontal;
    list->Parameters().DefaultItemSize = 40;
    list->Parameters().Spacing = 10;
    list->Parameters().Padding.Left = 5;
    engine.Step();
    EXPECT_TRUE(list->Horizontal());
    EXPECT_FALSE(list->Vertical());
    list->Models.ReplaceAll(Numbers(100, 1));
    // Spacing lies between items only, so 100 items have 99 gaps: 5 + 4000 + 990 = 4995.
    EXPECT_FLOAT_EQ(list->ContentLength(), 5 + 100 * 40 + 99 * 10);
    list->SetScrollOffset(505);  // item 10 starts at 5 + 10 * 50
    engine.Step(1, Frame);
    EXPECT_EQ(list->FirstVisibleIndex(), 10);
    // The view covers 505 to 605. Item 11 spans 555 to 595, and item 12 starts exactly at 605, so
    // it stays out.
    EXPECT_EQ(list->LastVisibleIndex(), 11);  // 100 units wide
    EXPECT_FLOAT_EQ(list->GetViewsHolderIfVisible(10)->Root()->AnchoredPosition().X, 505);
    // Scrolling forward moves the content left, so its X is the negated offset.
    EXPECT_FLOAT_EQ(list->Content()->AnchoredPosition().X, -505);
}

TEST_F(RecyclingViewTest, ReplaceAllRebindsTheVisibleHoldersAndKeepsTheVelocity) {
    auto* list = MakeView<TestList>();
    engine.Step();
    list->Models.ReplaceAll(Numbers(50, 1));
    list->SetScrollOffset(500);
    list->SetVelocity({0, 300});
    list->Models.ReplaceAll(Numbers(50, 7));
    // Replacing the models in mid-flight must not stop the scroll; the offset is kept as well,
    // with item 10 still first at 500.
    EXPECT_EQ(list->Velocity(), Vector2(0, 300));
    ASSERT_EQ(list->FirstVisibleIndex(), 10);
    for (const auto& holder : list->VisibleHolders()) EXPECT_EQ(Shown(*holder), holder->ItemIndex() * 7);

    list->Models.ReplaceAll(Numbers(3, 2));  // fewer items: the offset comes back inside
    // Three items are 150 long, shorter than the 200 viewport, so zero is the only valid offset.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    EXPECT_EQ(list->VisibleItemsCount(), 3);
    EXPECT_EQ(Shown(*list->GetViewsHolderIfVisible(2)), 4);

    list->Models.ReplaceAll({});
    EXPECT_EQ(list->VisibleItemsCount(), 0);
    // The step lets surplus views be destroyed before they are counted.
    engine.Step(1, Frame);
    EXPECT_LE(ItemViews(list).second, 2u);
}

TEST_F(RecyclingViewTest, ForceUpdateRebindsOneVisibleHolderAndPassesRefuseToNest) {
    auto* list = MakeView<TestList>();
    engine.Step();
    list->Models.ReplaceAll(Numbers(100, 1));
    const int updates = list->Updates;
    // Writing through the index does not rebind anything; the count below rises by one only
    // because of the forced update.
    list->Models[2] = 999;
    EXPECT_TRUE(list->ForceUpdateViewsHolderIfVisible(2));
    EXPECT_EQ(list->Updates, updates + 1);
    EXPECT_EQ(Shown(*list->GetViewsHolderIfVisible(2)), 999);
    // Item 50 is off screen: the call returns false and no holder is updated.
    EXPECT_FALSE(list->ForceUpdateViewsHolderIfVisible(50));
    EXPECT_EQ(list->Updates, updates + 1);

    list->Models[3] = 555;
    list->Refresh();
    // One from the forced update plus four from rebinding the visible holders.
    EXPECT_EQ(list->Updates, updates + 5);
    EXPECT_EQ(Shown(*list->GetViewsHolderIfVisible(3)), 555);

    bool computing = false;
    list->DuringUpdate = [&](ViewsHolder&) {
        computing = list->IsComputingVisibility();
        // This asks for an update while one is running, which the view refuses by throwing; the
        // exception leaves through Refresh.
        list->ForceUpdateViewsHolderIfVisible(0);
    };
    EXPECT_THROW(list->Refresh(), RecyclingViewException);
    EXPECT_TRUE(computing);
    // The flag must be cleared on the way out of a failed pass, or the plain Refresh below would
    // be refused as nested too.
    EXPECT_FALSE(list->IsComputingVisibility());
    list->DuringUpdate = nullptr;
    list->Refresh();
}

TEST_F(RecyclingViewTest, AnItemSizeChangeMovesTheLaterItems) {
    auto* list = MakeView<TestList>();
    engine.Step();
    list->Models.ReplaceAll(Numbers(100, 1));
    EXPECT_FLOAT_EQ(list->RequestChangeItemSizeAndUpdateLayout(1, 120), 120);
    // Item 2 starts after 50 + 120 = 170 and reaches 220, past the viewport's 200, so it is the
    // last visible one. The content grows by the 70 that item 1 gained.
    EXPECT_FLOAT_EQ(list->GetItemOffset(2), 170);
    EXPECT_FLOAT_EQ(list->ContentLength(), 100 * 50 + 70);
    EXPECT_EQ(list->LastVisibleIndex(), 2);
    EXPECT_FLOAT_EQ(list->GetViewsHolderIfVisible(1)->Root()->Size().Y, 120);
    EXPECT_FLOAT_EQ(list->GetViewsHolderIfVisible(2)->Root()->AnchoredPosition().Y, -170);
    // Valid indices end at 99, so the count itself is already out of range.
    EXPECT_THROW(list->RequestChangeItemSizeAndUpdateLayout(100, 10), ArgumentOutOfRangeException);
}

TEST_F(RecyclingViewTest, SmoothScrollReachesTheItemOnTheManualClock) {
    auto* list = MakeView<TestList>();
    engine.Step();
    list->Models.ReplaceAll(Numbers(1000, 1));
    bool done = false;
    std::vector<float> progress;
    ASSERT_TRUE(list->SmoothScrollTo(
        200, 1.0f, 0.5f, 0.0f,
        [&](float p) {
            progress.push_back(p);
            return true;
        },
        [&] { done = true; }));
    EXPECT_FALSE(list->SmoothScrollTo(10, 1.0f));  // does not interrupt the running one
    engine.Step(30, Frame);
    // After 30 of about 60 frames the scroll is half through its second, so only loose bounds are
    // checked and not a point on the easing curve.
    EXPECT_FALSE(done);
    EXPECT_GT(list->ScrollOffset(), 0);
    EXPECT_LT(list->ScrollOffset(), 9900);
    // 61 frames in all, one more than the second needs, so rounding in the summed frame times
    // cannot leave the scroll unfinished.
    engine.Step(31, Frame);
    EXPECT_TRUE(done);
    EXPECT_FALSE(list->IsSmoothScrolling());
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 200 * 50 - 100);  // the item's start mid-viewport
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The offset 9900 divided by 50 is 198: two items lie above item 200, filling the upper half
    // of the viewport.
    EXPECT_EQ(list->FirstVisibleIndex(), 198);

    // Past the last item: the end of the list.
    ASSERT_TRUE(list->SmoothScrollTo(5000, 0.5f));
    // 40 frames are about 0.67 seconds, enough for the half-second scroll.
    engine.Step(40, Frame);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->MaxScrollOffset());
    EXPECT_EQ(list->LastVisibleIndex(), 999);
}

TEST_F(RecyclingViewTest, ARecycledHolderOnlyShowsItemsItAccepts) {
    GameObject* oddTemplate = GameObject::CreateTemplate("Odd");
    oddTemplate->AddComponent<RectTransform>()->SetSizeDelta({100, 30});
    oddTemplate->AddComponent<OddMarker>();
    auto* list = MakeView<KindList>();
    list->Parameters().OddTemplate = oddTemplate->GetComponent<RectTransform>();
    engine.Step();
    list->ResetItems(1000);
    // Items start at the default size of 50, so the odd ones are resized one by one to match their
    // 30-high template.
    for (int i = 1; i < 1000; i += 2) list->RequestChangeItemSizeAndUpdateLayout(i, 30);
    EXPECT_FLOAT_EQ(list->ContentLength(), 500 * 50 + 500 * 30);
    for (float offset : {0.0f, 100.0f, 130.0f, 7000.0f, 7040.0f, 3.0f}) {
        list->SetScrollOffset(offset);
        engine.Step(1, Frame);
        // An even and an odd item together take 80. Offset 130 is one pair plus 50, which is where
        // the odd item begins, so the result is 2 + 1 = 3; offset 7000 is 87 pairs plus 40, giving
        // 174.
        EXPECT_EQ(list->FirstVisibleIndex(),
                  static_cast<int>(offset / 80) * 2 + (std::fmod(offset, 80.0f) >= 50 ? 1 : 0));
    }
    EXPECT_EQ(list->Mismatches, 0);
    Object::DestroyImmediate(oddTemplate);
}

TEST_F(RecyclingViewTest, ATemplateWithoutSizeIsRefused) {
    // The width stays valid, so the zero height alone causes the refusal.
    itemTemplate->GetComponent<RectTransform>()->SetSizeDelta({100, 0});
    EXPECT_THROW(RecyclingViewParams::AssertValidWidthHeight(itemTemplate->GetComponent<RectTransform>()),
                 RecyclingViewException);
}

}  // namespace
}  // namespace RecyclingViewTest
