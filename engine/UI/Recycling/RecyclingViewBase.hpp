#pragma once
// The core of the recycling list and grid views: a scroll rect whose content
// holds only the holders of the visible items. Items are laid out by index
// along the scroll axis in lines (one item per line in a list, a row or
// column of cells in a grid); a line's start is
//     padding start + sizes of the lines before + spacing * lines before
// and the content is as long as all lines with their spacing and padding.
//
// Each visibility pass (run after the scroll motion in late update, and at
// once by the calls below that change what shows) finds the contiguous window
// of visible items, hides the holders that left it in a small recycle bin,
// and gives each item that entered a holder: a recycled one the subclass
// accepts, else a new one from the create hook; that holder is placed and
// bound by the update hook. Holders that stay are only placed again.
//
// Use RecyclingListView<THolder> or RecyclingGridView<TCellHolder>; the view
// is ready (IsInitialized) after its own Start, on the frame after it was
// added. A view cannot be cloned.
#include <functional>
#include <memory>
#include <vector>

#include "engine/UI/Recycling/RecyclingViewException.hpp"
#include "engine/UI/Recycling/RecyclingViewParams.hpp"
#include "engine/UI/Recycling/ViewsHolder.hpp"
#include "engine/UI/ScrollRect.hpp"

namespace Engine::UI {

class RecyclingViewBase : public ScrollRect {
public:
    static constexpr bool IsCloneable = false;

    RecyclingViewBase() = default;
    RecyclingViewBase(const RecyclingViewBase&) = delete;
    ~RecyclingViewBase() override;

    // Set by the view's own Start.
    bool IsInitialized() const { return initialized_; }
    // True while a pass runs (its create, update and recyclable hooks included).
    bool IsComputingVisibility() const { return computing_; }

    int GetItemsCount() const { return itemsCount_; }
    // Sets the item count: every item takes the default size again, every
    // visible holder is recycled and the visible items are bound anew. The
    // scroll offset stays (within the new content); the velocity is kept
    // only when asked. Before Start the count is kept for Start's first pass.
    void ResetItems(int itemsCount, bool keepVelocity = false);
    // Binds every visible item again (update hook), in index order.
    void Refresh();
    // Binds item itemIndex again when it is visible; false when it is not.
    bool ForceUpdateViewsHolderIfVisible(int itemIndex);
    // Runs a visibility pass now.
    void ComputeVisibilityForCurrentPosition();

    // The visible holders in index order, and the one of an item (null when hidden).
    const std::vector<std::unique_ptr<ViewsHolder>>& VisibleHolders() const { return visible_; }
    ViewsHolder* GetViewsHolderIfVisible(int itemIndex) const;
    int VisibleItemsCount() const { return static_cast<int>(visible_.size()); }
    // -1 when nothing shows.
    int FirstVisibleIndex() const;
    int LastVisibleIndex() const;
    // Holders alive: the visible ones and those in the recycle bin.
    int HolderCount() const { return static_cast<int>(visible_.size() + recycleBin_.size()); }

    // Along the scroll axis, in content units: how far the content has been
    // scrolled from its start (0 shows the first item), the largest such
    // offset, the content's and the viewport's length.
    float ScrollOffset() const;
    // Clamped to 0..MaxScrollOffset; stops the motion; runs a pass when ready.
    void SetScrollOffset(float offset);
    float MaxScrollOffset() const;
    float ContentLength() const;
    float ViewportLength() const;
    // Where item itemIndex starts along the scroll axis, from the content's start.
    float GetItemOffset(int itemIndex) const;
    float GetItemSize(int itemIndex) const;

    // Places item itemIndex so that the point at normalizedPositionOfItemPivot
    // of its length (0 its start, 1 its end) sits at
    // normalizedOffsetFromViewportStart of the viewport's length; an index
    // past the ends is taken as the first or last item.
    void ScrollTo(int itemIndex, float normalizedOffsetFromViewportStart = 0.0f,
                  float normalizedPositionOfItemPivot = 0.0f);
    // The same over duration seconds of real time, eased, stepped after each
    // late update. onProgress hears the progress (0 to 1) each step and stops
    // the scroll by answering false; onDone runs when the target is reached.
    // While a smooth scroll runs, another starts only when
    // overrideCurrentScrollingAnimation (then the running one just stops);
    // answers whether this one started. A drag stops it.
    bool SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewportStart = 0.0f,
                        float normalizedPositionOfItemPivot = 0.0f,
                        std::function<bool(float)> onProgress = {}, std::function<void()> onDone = {},
                        bool overrideCurrentScrollingAnimation = false);
    bool IsSmoothScrolling() const { return animation_.Running; }
    void CancelSmoothScroll() { animation_ = {}; }

    void OnBeginDrag(Input::PointerEventData& eventData) override;

    virtual RecyclingViewParams& BaseParameters() = 0;
    const RecyclingViewParams& BaseParameters() const {
        return const_cast<RecyclingViewBase*>(this)->BaseParameters();
    }

protected:
    // The view's own start: initialises the parameters, sets up the scroll
    // axis and the content, marks the view initialised and shows the items.
    // Subclasses that override it call it.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Changes one line's length (a list's item size) and lays out again;
    // later lines move, the scroll offset stays (within the content).
    float ChangeLineSize(int line, float size);

    // The typed views answer these.
    virtual std::unique_ptr<ViewsHolder> CreateHolderFor(int itemIndex) = 0;
    virtual void UpdateHolder(ViewsHolder& holder) = 0;
    virtual bool CanRecycle(ViewsHolder& holder, int itemIndex, float itemSize) {
        (void)holder, (void)itemIndex, (void)itemSize;
        return true;
    }
    // Cells per line: 1 in lists.
    virtual int ItemsPerLine() const { return 1; }
    // Grid lines all have the cell length; list lines start at the default size.
    virtual bool IsGrid() const { return false; }

private:
    struct Animation {
        bool Running = false;
        float From = 0.0f;
        float To = 0.0f;
        float Duration = 0.0f;
        float Elapsed = 0.0f;
        std::function<bool(float)> OnProgress;
        std::function<void()> OnDone;
    };

    int LineCount() const { return static_cast<int>(lineSizes_.size()); }
    int LineOf(int itemIndex) const { return itemIndex / ItemsPerLine(); }
    float DefaultLineSize() const;
    float LineStart(int line) const;
    void RebuildLines();
    void RecomputeLineStarts();
    void ApplyContentSize();
    void SetupAxis();
    void ApplyScrollOffset(float offset);
    float TargetOffset(int itemIndex, float normalizedOffsetFromViewportStart,
                       float normalizedPositionOfItemPivot) const;
    void StepAnimation(float deltaTime);
    void AssertNotComputing(const char* call) const;
    void RunPass(bool rebindAll);
    std::unique_ptr<ViewsHolder> AcquireHolder(int itemIndex);
    void PlaceHolder(ViewsHolder& holder) const;
    void Recycle(std::unique_ptr<ViewsHolder> holder);
    static void DestroyHolder(ViewsHolder& holder, bool hideFirst);

    bool initialized_ = false;
    bool computing_ = false;
    int itemsCount_ = 0;
    std::vector<float> lineSizes_;
    std::vector<float> lineStarts_;  // before padding
    std::vector<std::unique_ptr<ViewsHolder>> visible_;
    std::vector<std::unique_ptr<ViewsHolder>> recycleBin_;
    Animation animation_;
};

}  // namespace Engine::UI
