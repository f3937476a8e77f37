/*
 * Pins down what a walk over the list sees when entries are added, removed or cleared in the
 * middle of it. The table-driven test starts each case from 1 to 5, acts once at entry 2, and
 * compares both that walk and the next one. A second test uses entries that turn stale through an
 * outside flag, and shows that they are skipped at once but leave the list later, even when the
 * visitor throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/WalkSafeList.hpp"

namespace WalkSafeListTest {
namespace {

using List = Engine::WalkSafeList<int>;

std::vector<int> Walked(List& list) {
    std::vector<int> seen;
    list.Walk([&seen](int value) { seen.push_back(value); });
    return seen;
}

std::function<bool(const int&)> Is(int wanted) {
    return [wanted](const int& value) { return value == wanted; };
}

TEST(WalkSafeList, ChangesMadeWhileVisitingAnEntryShowAsDocumented) {
    struct Case {
        std::string name;
        // Done once, while entry 2 of 1..5 is visited.
        std::function<void(List&, std::vector<int>& seen)> act;
        std::vector<int> seen;  // this walk; an inner walk logs its entries times 10
        std::vector<int> next;  // the walk after it
    };
    // In these cases a removal takes effect at once for entries still ahead, while an added entry
    // waits for a walk that starts later.
    const std::vector<Case> cases = {
        {"remove the entry being visited", [](List& l, auto&) { l.RemoveIf(Is(2)); }, {1, 2, 3, 4, 5}, {1, 3, 4, 5}},
        {"remove a later entry", [](List& l, auto&) { l.RemoveIf(Is(4)); }, {1, 2, 3, 5}, {1, 2, 3, 5}},
        {"remove the visited and a later one",
         [](List& l, auto&) {
             l.RemoveIf(Is(2));
             l.RemoveIf(Is(3));
         },
         {1, 2, 4, 5},
         {1, 4, 5}},
        {"remove an earlier entry", [](List& l, auto&) { l.RemoveIf(Is(1)); }, {1, 2, 3, 4, 5}, {2, 3, 4, 5}},
        {"clear", [](List& l, auto&) { l.Clear(); }, {1, 2}, {}},
        {"add an entry", [](List& l, auto&) { l.Add(6); }, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}},
        {"remove, add, then walk inside the walk",
         [](List& l, std::vector<int>& seen) {
             l.RemoveIf(Is(4));
             l.Add(6);
             // With 4 removed and 6 added, the inner walk sees 1, 2, 3, 5, 6 and logs 10, 20, 30,
             // 50, 60. The outer walk then goes on with 3 and 5 and leaves out 6, which came after
             // it began.
             l.Walk([&seen](int value) { seen.push_back(value * 10); });
         },
         {1, 2, 10, 20, 30, 50, 60, 3, 5},
         {1, 2, 3, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List list;
        for (int value = 1; value <= 5; ++value) list.Add(value);
        std::vector<int> seen;
        bool acted = false;
        list.Walk([&](int value) {
            seen.push_back(value);
            if (value == 2 && !acted) {
                acted = true;
                c.act(list, seen);
            }
        });
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(Walked(list), c.next);
        EXPECT_EQ(list.Count(), c.next.size());
    }
}

struct Entry {
    int value;
    // The entry stores a pointer, so the test can make it stale after adding it by changing its
    // own bool.
    const bool* gone;
};
struct Gone {
    bool operator()(const Entry& e) const { return *e.gone; }
};

TEST(WalkSafeList, StaleEntriesAreSkippedAndLeaveWhenNoWalkIsUnderWayAndAThrowLeavesItSound) {
    Engine::WalkSafeList<Entry, Gone> list;
    const bool alive = false;
    bool gone = false;
    list.Add({1, &alive});
    list.Add({2, &gone});
    list.Add({3, &alive});
    gone = true;
    EXPECT_FALSE(list.AnyOf([](const Entry& e) { return e.value == 2; }));
    EXPECT_EQ(list.Count(), 3u);  // still there until the list compacts

    std::vector<int> seen;
    EXPECT_THROW(list.Walk([&seen](Entry& e) {
        seen.push_back(e.value);
        throw std::runtime_error("visit failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(list.Count(), 2u);  // the walk ended, so the stale entry left

    seen.clear();
    list.Walk([&seen](Entry& e) { seen.push_back(e.value); });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    // The predicate matches both entries left, and RemoveIf answers with how many it removed.
    EXPECT_EQ(list.RemoveIf([](const Entry& e) { return e.value != 0; }), 2u);
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
}  // namespace WalkSafeListTest
