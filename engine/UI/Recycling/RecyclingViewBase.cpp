/*
 * Shows a long list or grid through a few holders that are reused as lines scroll in and out of
 * the viewport. Line lengths and their running starts are the shared model: resets and size
 * changes update them, resize the content, limit the scroll offset and run a pass. RunPass chooses
 * the visible items and places their holders, and late update repeats it each frame after
 * scrolling. The computing_ flag keeps holder callbacks from starting a pass inside another.
 * Before Start, resets and size changes are only recorded.
 */
#include "engine/UI/Recycling/RecyclingViewBase.hpp"

#include <algorithm>
#include <string>

#include "engine/Core/ScopedFlag.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace Engine::UI {

namespace {

float Ease(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

RecyclingViewBase::~RecyclingViewBase() = default;

// --- items and lines -------------------------------------------------------

float RecyclingViewBase::DefaultLineSize() const {
    const RecyclingViewParams& params = BaseParameters();
    if (IsGrid()) {
        // The cast relies on IsGrid being true only for views whose parameters derive from
        // GridParams, which RecyclingGridView asserts at compile time.
        const auto& grid = static_cast<const GridParams&>(params);
        const float cell = params.IsVertical() ? grid.CellSize.Y : grid.CellSize.X;
        // A cell size of zero or less falls through to DefaultItemSize.
        if (cell > 0.0f) return cell;
    }
    return params.DefaultItemSize;
}

void RecyclingViewBase::RebuildLines() {
    const int perLine = ItemsPerLine();
    // Rounds up so that a partly filled last line counts: 10 items at 4 per line make (10 + 3) / 4
    // = 3 lines.
    const int lines = itemsCount_ == 0 ? 0 : (itemsCount_ + perLine - 1) / perLine;
    // Each line goes back to the default length, so lengths set through ChangeLineSize do not
    // survive a reset.
    lineSizes_.assign(static_cast<std::size_t>(lines), DefaultLineSize());
    RecomputeLineStarts();
}

// Must follow any change to lineSizes_, since the content length, the item offsets and the
// searches in RunPass read the starts. They leave out the padding, which LineStart adds: lengths
// 100 and 50 with spacing 10 start at 0 and 110.
void RecyclingViewBase::RecomputeLineStarts() {
    const float spacing = BaseParameters().Spacing;
    lineStarts_.resize(lineSizes_.size());
    float start = 0.0f;
    for (std::size_t i = 0; i < lineSizes_.size(); ++i) {
        lineStarts_[i] = start;
        start += lineSizes_[i] + spacing;
    }
    ApplyContentSize();
}

float RecyclingViewBase::LineStart(int line) const {
    const RecyclingViewParams& params = BaseParameters();
    const float padding = static_cast<float>(params.IsVertical() ? params.Padding.Top : params.Padding.Left);
    return padding + lineStarts_[static_cast<std::size_t>(line)];
}

float RecyclingViewBase::ContentLength() const {
    const RecyclingViewParams& params = BaseParameters();
    const float padding =
        static_cast<float>(params.IsVertical() ? params.Padding.Vertical() : params.Padding.Horizontal());
    if (lineSizes_.empty()) return padding;
    // The last line has no spacing after it: starts 0 and 110, a last length of 50 and a total
    // padding of 10 give 170.
    return padding + lineStarts_.back() + lineSizes_.back();
}

float RecyclingViewBase::ViewportLength() const {
    const RectTransform* view = Viewport() ? Viewport() : GetRectTransform();
    if (!view) return 0.0f;
    const Vector2 size = view->Size();
    return BaseParameters().IsVertical() ? size.Y : size.X;
}

float RecyclingViewBase::MaxScrollOffset() const {
    // Content shorter than the viewport cannot scroll, so the limit stays at zero instead of going
    // negative.
    return std::max(0.0f, ContentLength() - ViewportLength());
}

float RecyclingViewBase::GetItemOffset(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= itemsCount_)
        throw ArgumentOutOfRangeException("itemIndex " + std::to_string(itemIndex) + " is outside 0.." +
                                          std::to_string(itemsCount_ - 1));
    return LineStart(LineOf(itemIndex));
}

float RecyclingViewBase::GetItemSize(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= itemsCount_)
        throw ArgumentOutOfRangeException("itemIndex " + std::to_string(itemIndex) + " is outside 0.." +
                                          std::to_string(itemsCount_ - 1));
    // Cells of a grid line share one length, so this is the line's length.
    return lineSizes_[static_cast<std::size_t>(LineOf(itemIndex))];
}

void RecyclingViewBase::ResetItems(int itemsCount, bool keepVelocity) {
    if (itemsCount < 0) throw ArgumentOutOfRangeException("itemsCount cannot be negative");
    // A reset from inside a holder callback would change the lines and the visible holders while a
    // pass is walking them.
    AssertNotComputing("ResetItems");
    itemsCount_ = itemsCount;
    RebuildLines();
    if (!keepVelocity) StopMovement();
    if (!initialized_) return;
    // Shorter content must not leave the view past its end. Only the far end is limited here.
    ApplyScrollOffset(std::min(ScrollOffset(), MaxScrollOffset()));
    // The same index may now stand for other data, so the visible holders are bound again too.
    RunPass(true);
}

// RecyclingListView passes an item index as the line, its lines holding one item each.
float RecyclingViewBase::ChangeLineSize(int line, float size) {
    if (line < 0 || line >= LineCount())
        throw ArgumentOutOfRangeException("The item " + std::to_string(line) + " does not exist.");
    if (size < 0.0f) throw ArgumentOutOfRangeException("An item size cannot be negative.");
    AssertNotComputing("RequestChangeItemSizeAndUpdateLayout");
    lineSizes_[static_cast<std::size_t>(line)] = size;
    RecomputeLineStarts();
    if (initialized_) {
        ApplyScrollOffset(std::min(ScrollOffset(), MaxScrollOffset()));
        // Holders that stay visible are moved but not bound again, so the resized item's own
        // holder gets no update call from this.
        RunPass(false);
    }
    return size;
}

// --- scroll position -------------------------------------------------------

float RecyclingViewBase::ScrollOffset() const {
    const RectTransform* content = Content();
    if (!content) return 0.0f;
    // Scrolling on moves vertical content up and horizontal content left, so the sign is turned
    // for the latter. Either way the offset grows from 0 at the start of the content.
    return BaseParameters().IsVertical() ? content->AnchoredPosition().Y : -content->AnchoredPosition().X;
}

void RecyclingViewBase::ApplyScrollOffset(float offset) {
    RectTransform* content = Content();
    if (!content) return;
    Vector2 position = content->AnchoredPosition();
    if (BaseParameters().IsVertical())
        position.Y = offset;
    else
        position.X = -offset;
    content->SetAnchoredPosition(position);
}

void RecyclingViewBase::SetScrollOffset(float offset) {
    ApplyScrollOffset(std::clamp(offset, 0.0f, MaxScrollOffset()));
    StopMovement();
    // Called from a holder callback, this only stores the offset: the running pass has already
    // read its own, and the next late update shows the new one.
    if (initialized_ && !computing_) RunPass(false);
}

float RecyclingViewBase::TargetOffset(int itemIndex, float normalizedOffsetFromViewportStart,
                                      float normalizedPositionOfItemPivot) const {
    if (itemsCount_ == 0) return 0.0f;
    // An index out of range goes to the nearest item here, whereas GetItemOffset throws.
    itemIndex = std::clamp(itemIndex, 0, itemsCount_ - 1);
    const int line = LineOf(itemIndex);
    // Lines up a point of the item with a point of the viewport. An item at 500 of length 100 in a
    // viewport of 300, both fractions 0.5, gives 500 + 50 - 150 = 400, which centres it.
    const float target = LineStart(line) +
                         normalizedPositionOfItemPivot * lineSizes_[static_cast<std::size_t>(line)] -
                         normalizedOffsetFromViewportStart * ViewportLength();
    return std::clamp(target, 0.0f, MaxScrollOffset());
}

void RecyclingViewBase::ScrollTo(int itemIndex, float normalizedOffsetFromViewportStart,
                                 float normalizedPositionOfItemPivot) {
    // A smooth scroll left running would overwrite the new offset at its next step.
    CancelSmoothScroll();
    SetScrollOffset(
        TargetOffset(itemIndex, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivot));
}

bool RecyclingViewBase::SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewportStart,
                                       float normalizedPositionOfItemPivot,
                                       std::function<bool(float)> onProgress, std::function<void()> onDone,
                                       bool overrideCurrentScrollingAnimation) {
    // A refusal leaves the running scroll as it is and drops the new callbacks.
    if (animation_.Running && !overrideCurrentScrollingAnimation) return false;
    StopMovement();
    // A scroll that is replaced ends without its OnDone being called.
    animation_ = {};
    animation_.Running = true;
    animation_.From = ScrollOffset();
    // The target is worked out once, so lines resized during the scroll do not shift it.
    animation_.To = TargetOffset(itemIndex, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivot);
    animation_.Duration = duration;
    animation_.OnProgress = std::move(onProgress);
    animation_.OnDone = std::move(onDone);
    // With no duration the scroll finishes inside this call, callbacks included, before true is
    // answered.
    if (duration <= 0.0f) StepAnimation(0.0f);
    return true;
}

void RecyclingViewBase::StepAnimation(float deltaTime) {
    if (!animation_.Running) return;
    animation_.Elapsed += deltaTime;
    const float progress =
        animation_.Duration <= 0.0f ? 1.0f : std::min(1.0f, animation_.Elapsed / animation_.Duration);
    // The last step takes To itself, so the scroll ends there without rounding error.
    const float offset = progress >= 1.0f
                             ? animation_.To
                             : animation_.From + (animation_.To - animation_.From) * Ease(progress);
    // The content may have become shorter since the scroll began, so the limit is applied at each
    // step.
    ApplyScrollOffset(std::clamp(offset, 0.0f, MaxScrollOffset()));
    StopMovement();
    // Callbacks may start another scroll: keep ours aside first.
    Animation current = animation_;
    // A finished scroll is cleared before its callbacks run, so one started from OnDone is neither
    // refused as already running nor wiped afterwards.
    if (progress >= 1.0f) animation_ = {};
    // An OnProgress that answers false cancels the scroll, and on the last step it holds back
    // OnDone.
    if (current.OnProgress && !current.OnProgress(progress)) {
        if (progress < 1.0f) animation_ = {};
        return;
    }
    if (progress >= 1.0f && current.OnDone) current.OnDone();
}

void RecyclingViewBase::OnBeginDrag(Input::PointerEventData& eventData) {
    CancelSmoothScroll();
    ScrollRect::OnBeginDrag(eventData);
}

// --- lifecycle -------------------------------------------------------------

void RecyclingViewBase::SetupAxis() {
    const RecyclingViewParams& params = BaseParameters();
    SetVertical(params.IsVertical());
    SetHorizontal(!params.IsVertical());
    RectTransform* content = Content();
    if (!content) return;
    // Pinning the content to its starting edge, with the pivot there too, makes position 0 show
    // the first line and lets the content grow away from that edge. Across the axis it stretches
    // with its parent.
    if (params.IsVertical()) {
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetAnchoredPosition({0.0f, 0.0f});
    } else {
        content->SetAnchorMin({0.0f, 0.0f});
        content->SetAnchorMax({0.0f, 1.0f});
        content->SetPivot({0.0f, 0.5f});
        content->SetAnchoredPosition({0.0f, 0.0f});
    }
    ApplyContentSize();
}

void RecyclingViewBase::ApplyContentSize() {
    RectTransform* content = Content();
    // Until Start has run, the anchors that give this size delta its meaning are not set up.
    if (!content || !initialized_) return;
    if (BaseParameters().IsVertical())
        content->SetSizeDelta({0.0f, ContentLength()});
    else
        content->SetSizeDelta({ContentLength(), 0.0f});
}

void RecyclingViewBase::Start() {
    RecyclingViewParams& params = BaseParameters();
    // Content given in the parameters is handed to the scroll rect before InitIfNeeded runs; the
    // check for a missing container comes after both.
    if (params.Content) SetContent(params.Content.Get());
    params.InitIfNeeded(*this);
    if (!Content())
        throw RecyclingViewException("The recycling view '" + Name() + "' has no content container.");
    // Must come before SetupAxis, whose ApplyContentSize does nothing while this is false.
    initialized_ = true;
    SetupAxis();
    // A list keeps the line lengths recorded before Start; a grid gets its lines anew.
    if (IsGrid()) {
        RebuildLines();  // the cell size is known from now on
    } else {
        ApplyContentSize();
    }
    RunPass(true);
}

void RecyclingViewBase::LateUpdate() {
    // The smooth scroll moves first, then the scroll rect, so the pass at the end works with the
    // frame's final offset. Unscaled time keeps the scroll independent of the game's time scale.
    StepAnimation(Time::UnscaledDeltaTime());
    ScrollRect::LateUpdate();
    if (initialized_) RunPass(false);
}

void RecyclingViewBase::OnDestroy() {
    // Drops the callbacks as well, so an unfinished scroll never reports OnDone.
    animation_ = {};
    // The roots may be going down with the view already: no activity changes here.
    for (auto& holder : visible_) DestroyHolder(*holder, false);
    for (auto& holder : recycleBin_) DestroyHolder(*holder, false);
    visible_.clear();
    recycleBin_.clear();
}

// --- visibility ------------------------------------------------------------

void RecyclingViewBase::AssertNotComputing(const char* call) const {
    if (computing_)
        throw RecyclingViewException(std::string("You shouldn't call ") + call +
                                     " during a ComputeVisibilityForCurrentPosition, UpdateViewsHolder or "
                                     "CreateViewsHolder");
}

void RecyclingViewBase::ComputeVisibilityForCurrentPosition() {
    AssertNotComputing("ComputeVisibilityForCurrentPosition");
    if (initialized_) RunPass(false);
}

// Relies on visible_ holding consecutive item indices in ascending order, as RunPass builds it.
// With 12 in front and five holders, item 14 is slot 2 and item 17 is slot 5, past the end, so
// null.
ViewsHolder* RecyclingViewBase::GetViewsHolderIfVisible(int itemIndex) const {
    if (visible_.empty()) return nullptr;
    const int first = visible_.front()->ItemIndex();
    const int slot = itemIndex - first;
    if (slot < 0 || slot >= static_cast<int>(visible_.size())) return nullptr;
    return visible_[static_cast<std::size_t>(slot)].get();
}

int RecyclingViewBase::FirstVisibleIndex() const {
    return visible_.empty() ? -1 : visible_.front()->ItemIndex();
}

int RecyclingViewBase::LastVisibleIndex() const {
    return visible_.empty() ? -1 : visible_.back()->ItemIndex();
}

// Binds the visible holders again where they are, without recycling or moving them. The flag is
// set meanwhile, so the walk over visible_ cannot be disturbed by a reset from a callback.
void RecyclingViewBase::Refresh() {
    AssertNotComputing("Refresh");
    ScopedFlag scope(computing_);
    for (auto& holder : visible_) UpdateHolder(*holder);
}

bool RecyclingViewBase::ForceUpdateViewsHolderIfVisible(int itemIndex) {
    AssertNotComputing("ForceUpdateViewsHolderIfVisible");
    ViewsHolder* holder = GetViewsHolderIfVisible(itemIndex);
    if (!holder) return false;
    ScopedFlag scope(computing_);
    UpdateHolder(*holder);
    return true;
}

// Works in four steps: find the window of items, send the holders outside it to the bin, fill the
// window in index order, trim the bin. With rebindAll the visible holders pass through the bin as
// well, so they can be reused at once and are bound afresh.
void RecyclingViewBase::RunPass(bool rebindAll) {
    ScopedFlag scope(computing_);
    // The window of visible lines: those that overlap [offset, offset + viewport).
    int firstItem = 0, endItem = 0;
    const float viewLength = ViewportLength();
    if (LineCount() > 0 && viewLength > 0.0f) {
        const float offset = ScrollOffset();
        const float padding = LineStart(0);
        // Moves the window into the space of lineStarts_, which has no padding: offset 150,
        // padding 20 and a viewport of 300 give 130 to 430.
        const float from = offset - padding, to = offset + viewLength - padding;
        // First line whose end lies past `from`.
        int lo = 0, hi = LineCount();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const auto m = static_cast<std::size_t>(mid);
            if (lineStarts_[m] + lineSizes_[m] > from)
                hi = mid;
            else
                lo = mid + 1;
        }
        const int firstLine = lo;
        // First line starting at or past `to`.
        lo = firstLine, hi = LineCount();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (lineStarts_[static_cast<std::size_t>(mid)] >= to)
                hi = mid;
            else
                lo = mid + 1;
        }
        const int endLine = lo;
        if (firstLine < endLine) {
            firstItem = firstLine * ItemsPerLine();
            // The last line may be short: 10 items at 4 per line end at 10, not at 12.
            endItem = std::min(itemsCount_, endLine * ItemsPerLine());
        }
    }

    // Holders that left the window (or all, for a rebind) go to the bin.
    std::vector<std::unique_ptr<ViewsHolder>> kept;
    // visible_ is in ascending order, so kept is too, which the merge below depends on.
    for (auto& holder : visible_) {
        const int index = holder->ItemIndex();
        if (!rebindAll && index >= firstItem && index < endItem)
            kept.push_back(std::move(holder));
        else
            Recycle(std::move(holder));
    }
    visible_.clear();

    std::size_t next = 0;
    try {
        for (int index = firstItem; index < endItem; ++index) {
            // A kept holder is placed again, since its line may have moved, but not bound again.
            if (next < kept.size() && kept[next]->ItemIndex() == index) {
                visible_.push_back(std::move(kept[next++]));
                PlaceHolder(*visible_.back());
                continue;
            }
            visible_.push_back(AcquireHolder(index));
            ViewsHolder& holder = *visible_.back();
            // The index has to be set before placing and binding, as both read it from the holder.
            // The root is active by the time UpdateHolder runs.
            holder.SetItemIndex(index);
            if (GameObject* root = holder.RootObject()) root->SetActive(true);
            PlaceHolder(holder);
            UpdateHolder(holder);
        }
    } catch (...) {
        // If a callback throws, the kept holders not yet taken over are hidden and binned, so
        // their roots do not stay on screen without an owner.
        for (; next < kept.size(); ++next) Recycle(std::move(kept[next]));
        throw;
    }

    // Trimming waits until the window is filled, so holders released in this pass can be reused
    // even with a capacity of 0. A negative capacity counts as 0.
    const auto capacity = static_cast<std::size_t>(std::max(0, BaseParameters().RecycleBinCapacity));
    while (recycleBin_.size() > capacity) {
        DestroyHolder(*recycleBin_.back(), true);
        recycleBin_.pop_back();
    }
}

std::unique_ptr<ViewsHolder> RecyclingViewBase::AcquireHolder(int itemIndex) {
    const float size = lineSizes_[static_cast<std::size_t>(LineOf(itemIndex))];
    for (auto it = recycleBin_.begin(); it != recycleBin_.end(); ++it) {
        // A binned holder whose root is gone is passed over. The search starts with the holder
        // that has been in the bin longest.
        if ((*it)->Root() && CanRecycle(**it, itemIndex, size)) {
            std::unique_ptr<ViewsHolder> holder = std::move(*it);
            recycleBin_.erase(it);
            return holder;
        }
    }
    std::unique_ptr<ViewsHolder> holder = CreateHolderFor(itemIndex);
    // Checked here because the pass goes on to activate, place and bind the holder through its
    // root.
    if (!holder || !holder->Root())
        throw RecyclingViewException("CreateViewsHolder(" + std::to_string(itemIndex) +
                                     ") must answer a holder initialised with a root");
    return holder;
}

void RecyclingViewBase::Recycle(std::unique_ptr<ViewsHolder> holder) {
    // A holder that has lost its root is not binned; it is freed when this call returns.
    if (GameObject* root = holder->RootObject()) {
        root->SetActive(false);
        recycleBin_.push_back(std::move(holder));
    }
}

void RecyclingViewBase::DestroyHolder(ViewsHolder& holder, bool hideFirst) {
    GameObject* root = holder.RootObject();
    // The root may have been destroyed elsewhere, or be on its way out, and is then left alone.
    if (!root || root->IsDestroyPending() || root->IsDestroyed()) return;
    if (hideFirst) root->SetActive(false);
    Object::Destroy(root);
}

void RecyclingViewBase::PlaceHolder(ViewsHolder& holder) const {
    RectTransform* root = holder.Root();
    if (!root) return;
    const RecyclingViewParams& params = BaseParameters();
    const int line = LineOf(holder.ItemIndex());
    const float start = LineStart(line);
    const float length = lineSizes_[static_cast<std::size_t>(line)];
    const RectOffset& padding = params.Padding;
    if (IsGrid()) {
        const auto& grid = static_cast<const GridParams&>(params);
        const int cell = holder.ItemIndex() % ItemsPerLine();
        root->SetAnchorMin({0.0f, 1.0f});
        root->SetAnchorMax({0.0f, 1.0f});
        root->SetPivot({0.0f, 1.0f});
        if (params.IsVertical()) {
            root->SetSizeDelta({grid.CellSize.X, length});
            root->SetAnchoredPosition({static_cast<float>(padding.Left) +
                                           static_cast<float>(cell) * (grid.CellSize.X + params.Spacing),
                                       -start});
        } else {
            root->SetSizeDelta({length, grid.CellSize.Y});
            root->SetAnchoredPosition(
                {start, -(static_cast<float>(padding.Top) +
                          static_cast<float>(cell) * (grid.CellSize.Y + params.Spacing))});
        }
        return;
    }
    if (params.IsVertical()) {
        root->SetAnchorMin({0.0f, 1.0f});
        root->SetAnchorMax({1.0f, 1.0f});
        root->SetPivot({0.0f, 1.0f});
        // The anchors span the content's width, so the size delta is the difference from it:
        // content 400 wide with side paddings 10 and 20 gives a root of 370.
        root->SetSizeDelta({-static_cast<float>(padding.Horizontal()), length});
        root->SetAnchoredPosition({static_cast<float>(padding.Left), -start});
    } else {
        root->SetAnchorMin({0.0f, 0.0f});
        root->SetAnchorMax({0.0f, 1.0f});
        root->SetPivot({0.0f, 1.0f});
        root->SetSizeDelta({length, -static_cast<float>(padding.Vertical())});
        // LineStart already holds the left padding. The top padding is negative because y points
        // up from the top-left pivot.
        root->SetAnchoredPosition({start, -static_cast<float>(padding.Top)});
    }
}

}  // namespace Engine::UI
