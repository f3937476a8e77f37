/*
 * Keeps a list of driven values per tracker and a global list of live trackers, so one query can
 * combine what all of them drive. Constructors and the destructor maintain the global list, which
 * has no lock, so trackers belong on one thread.
 */
#include "engine/UI/Layout/DrivenRectTransformTracker.hpp"

#include <algorithm>

namespace Engine::UI {

namespace {
std::vector<const DrivenRectTransformTracker*>& LiveTrackers() {
    // Built on first use, so even a tracker created during static initialisation finds it ready.
    static std::vector<const DrivenRectTransformTracker*> trackers;
    return trackers;
}
}  // namespace

DrivenRectTransformTracker::DrivenRectTransformTracker() {
    LiveTrackers().push_back(this);
}

DrivenRectTransformTracker::DrivenRectTransformTracker(const DrivenRectTransformTracker&) {
    LiveTrackers().push_back(this);
}

DrivenRectTransformTracker& DrivenRectTransformTracker::operator=(const DrivenRectTransformTracker&) {
    // Keeps its own entries and its place in the list, as the copy constructor also takes none.
    return *this;
}

DrivenRectTransformTracker::~DrivenRectTransformTracker() {
    std::erase(LiveTrackers(), this);
}

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect,
                                     DrivenTransformProperties properties) {
    if (!rect) return;
    for (Entry& entry : entries_) {
        if (entry.Rect == rect) {
            // One entry per rectangle: SizeDeltaX followed by SizeDeltaY ends as SizeDelta. The
            // first driver recorded stays.
            entry.Properties = entry.Properties | properties;
            return;
        }
    }
    entries_.push_back({Ref<RectTransform>(rect), Ref<Object>(const_cast<Object*>(driver)), properties});
}

void DrivenRectTransformTracker::Clear() {
    entries_.clear();
}

DrivenTransformProperties DrivenRectTransformTracker::PropertiesOf(const RectTransform* rect) const {
    DrivenTransformProperties found = DrivenTransformProperties::None;
    // Entries whose reference tests false are skipped, so a query for null finds None.
    for (const Entry& entry : entries_)
        if (entry.Rect && entry.Rect.Get() == rect) found = found | entry.Properties;
    return found;
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenPropertiesOf(const RectTransform* rect) {
    DrivenTransformProperties found = DrivenTransformProperties::None;
    for (const DrivenRectTransformTracker* tracker : LiveTrackers())
        found = found | tracker->PropertiesOf(rect);
    return found;
}

}  // namespace Engine::UI
