/*
 * Checks a list read by index through a remembered position, the cursor. PlanSeek is tested alone
 * as plain arithmetic; the list tests then make sure that reads, finds, inserts and deletes give
 * the right values wherever the cursor was left. ListOf builds the input and ValuesOf turns a list
 * into a vector for comparison. A long random run against a std::vector covers mixed sequences,
 * and the last two tests cover the list that refuses duplicates and the one that deletes the
 * pointers it holds.
 */
#include "zelibng/containers/ZEList.h"
#include "zelibng/containers/ZEListAutoDelete.h"
#include "zelibng/containers/ZEListUnique.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using ZEListSeek::Origin;

ZEList<int> ListOf(std::initializer_list<int> values)
{
    ZEList<int> list;
    for (int value : values)
        list.InsertLast(value);
    return list;
}

std::vector<int> ValuesOf(const ZEList<int>& list)
{
    std::vector<int> values;
    for (unsigned int i = 0; i < list.Size(); ++i)
        values.push_back(list.Get(i));
    return values;
}

TEST(ListSeek, TakesTheNearestStartAndBreaksTiesAsStated)
{
    const struct
    {
        const char* what;
        int count;
        // When false, there is no position to start from and the cursor column is a mere filler.
        bool valid;
        int cursor, target;
        Origin origin;
        // Signed, and counted from the origin: the front is index 0 and the end is one past the
        // last item, so index 9 of 10 is -1 from the end.
        int steps;
    } cases[] = {
        {"no cursor, tie goes to the front", 4, false, 0, 2, Origin::Front, 2},
        {"no cursor, back half", 4, false, 0, 3, Origin::End, -1},
        {"no cursor, odd count middle", 5, false, 0, 3, Origin::Front, 3},
        {"same index costs nothing", 10, true, 3, 3, Origin::Cursor, 0},
        {"one forward from the cursor", 10, true, 3, 4, Origin::Cursor, 1},
        {"one back from the cursor", 10, true, 3, 2, Origin::Cursor, -1},
        {"below half the cursor: front", 10, true, 3, 1, Origin::Front, 1},
        {"far beyond the cursor: end", 10, true, 3, 9, Origin::End, -1},
        {"tie below the cursor goes to the cursor", 6, true, 4, 2, Origin::Cursor, -2},
        {"tie above the cursor goes to the end", 10, true, 2, 6, Origin::End, -4},
        {"just below the tie above: cursor", 10, true, 2, 5, Origin::Cursor, 3},
        {"index 0 from a cursor", 10, true, 1, 0, Origin::Front, 0},
    };
    for (const auto& c : cases) {
        const auto plan = ZEListSeek::PlanSeek(c.count, c.valid, c.cursor, c.target);
        EXPECT_EQ(plan.origin, c.origin) << c.what;
        EXPECT_EQ(plan.steps, c.steps) << c.what;
    }
}

TEST(List, ReadsInOrderBothWaysAndWritesThroughIndex)
{
    ZEList<int> list = ListOf({10, 11, 12, 13, 14, 15});
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    // Falling indices ask for the item before the one just read, which the rising reads in
    // ValuesOf never do.
    std::vector<int> backwards;
    for (int i = 5; i >= 0; --i)
        backwards.push_back(list.Get(static_cast<unsigned int>(i)));
    EXPECT_EQ(backwards, (std::vector<int>{15, 14, 13, 12, 11, 10}));

    list[2] = 42;
    list.Set(43, 4);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{10, 11, 42, 13, 43, 15}));

    std::vector<int> ranged;
    // Puts the cursor in the middle first: the range loop must still begin at item 0.
    list.Get(3);
    for (int value : list)
        ranged.push_back(value);
    EXPECT_EQ(ranged, ValuesOf(list));
    EXPECT_EQ(list.Get(4), 43);
}

TEST(List, FindTakesTheFirstHitInItsDirection)
{
    ZEList<int> list = ListOf({0, 1, 7, 3, 4, 7, 6});
    // Both directions return an index counted from the front. 7 stands at 2 and 5, so forward
    // gives 2 and backward gives 5. The Get after a find checks that index and position still
    // agree.
    EXPECT_EQ(list.Find(7, true), 2);
    EXPECT_EQ(list.Get(2), 7);
    EXPECT_EQ(list.Find(7, false), 5);
    EXPECT_EQ(list.Get(5), 7);
    EXPECT_EQ(list.Get(6), 6);
    EXPECT_EQ(list.Find(99, true), -1);
    EXPECT_EQ(list.Find(99, false), -1);
    EXPECT_EQ(list.Get(0), 0);

    ZEList<std::string> names;
    names.InsertLast("door");
    names.InsertLast("gate");
    EXPECT_EQ(names.Find(std::string("gate")), 1);
    EXPECT_EQ(names.Find(std::string("gat")), -1);
}

TEST(List, InsertsAndDeletesByPosition)
{
    ZEList<int> list = ListOf({1, 2, 3, 4, 5, 6});
    // Both bounds are included: positions 2 to 4 hold 3, 4 and 5, which leaves 1, 2, 6.
    list.Delete(2, 4);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{1, 2, 6}));

    // The value comes first, then the position. A position equal to the size, as here, appends.
    list.Insert(9, 3);
    list.Insert(0, 0);
    list.Insert(5, 2);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{0, 1, 5, 2, 6, 9}));
    list.Delete(1);
    list.DeleteFirst();
    list.DeleteLast();
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{5, 2, 6}));
    list.InsertFirst(8);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{8, 5, 2, 6}));

    ZEList<int> two = ListOf({1, 2});
    const ZEList<int> three = ListOf({7, 8, 9});
    two.Insert(three, 1);
    EXPECT_EQ(ValuesOf(two), (std::vector<int>{1, 7, 8, 9, 2}));
    two.Insert(three, two.Size());
    EXPECT_EQ(ValuesOf(two), (std::vector<int>{1, 7, 8, 9, 2, 7, 8, 9}));
    // Source and target are the same list, so the append has to stop after the eight items present
    // at the call instead of following its own growing end.
    two.InsertLast(two);
    EXPECT_EQ(two.Size(), 16u);
    EXPECT_EQ(two.Get(15), 9);

    ZEList<int> empty;
    empty.InsertLast(ZEList<int>());
    EXPECT_EQ(empty.Size(), 0u);
    list.Destroy();
    EXPECT_EQ(list.Size(), 0u);
}

TEST(List, ResizeAppendsDefaultsAndCutsFromTheEnd)
{
    ZEList<int> list = ListOf({4, 5, 6, 7});
    // Leaves the cursor on an item that Resize(2) removes; later reads must not start from it.
    list.Get(3);
    list.Resize(2);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{4, 5}));
    list.Resize(4);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{4, 5, 0, 0}));
}

TEST(List, CopiesAreIndependent)
{
    ZEList<int> list = ListOf({1, 2, 3});
    // The copy is made while the source has a cursor on its last item. If the copy kept pointing
    // into the source, its Set would show up in list.
    list.Get(2);
    ZEList<int> copy(list);
    copy.Set(9, 0);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ValuesOf(copy), (std::vector<int>{9, 2, 3}));
    list = copy;
    EXPECT_EQ(list.Get(1), 2);
    ZEList<int> moved(std::move(copy));
    EXPECT_EQ(ValuesOf(moved), (std::vector<int>{9, 2, 3}));
}

// Every change must drop the cursor; a stale one shows as a wrong value somewhere later.
TEST(List, StaysInStepWithAPlainVectorUnderRandomUse)
{
    // The fixed seed repeats the same sequence, so the step number printed on a failure can be
    // reached again.
    std::srand(1234);
    ZEList<int> list;
    std::vector<int> model;
    for (int step = 0; step < 20000; ++step) {
        // Three of the nine numbers are reads, so a cursor is often in place when a change comes.
        // Where the size condition of an operation fails, the step changes nothing.
        const int op = std::rand() % 9;
        const auto size = static_cast<unsigned int>(model.size());
        // The bound must not be 0; the size conditions below see to that. Inserting passes size +
        // 1, so that appending can be drawn too.
        const auto at = [&](unsigned int bound) { return static_cast<unsigned int>(std::rand()) % bound; };
        if (op <= 2 && size > 0) {
            const unsigned int i = at(size);
            ASSERT_EQ(list.Get(i), model[i]) << step;
        } else if (op == 3) {
            const unsigned int pos = at(size + 1);
            list.Insert(step, pos);
            model.insert(model.begin() + pos, step);
        } else if (op == 4 && size > 0) {
            const unsigned int i = at(size);
            list.Delete(i);
            model.erase(model.begin() + i);
        } else if (op == 5 && size > 1) {
            unsigned int i = at(size), j = at(size);
            if (i > j)
                std::swap(i, j);
            list.Delete(i, j);
            // erase wants an end one past the last item while Delete includes its second bound,
            // hence j + 1.
            model.erase(model.begin() + i, model.begin() + j + 1);
        } else if (op == 6 && size > 0) {
            const int value = model[at(size)];
            const bool forward = std::rand() % 2 == 0;
            // The value is taken from the model, so the loop finds it and -1 never remains.
            int expected = -1;
            for (unsigned int i = 0; i < size; ++i) {
                const unsigned int k = forward ? i : size - 1 - i;
                if (model[k] == value) {
                    expected = static_cast<int>(k);
                    break;
                }
            }
            ASSERT_EQ(list.Find(value, forward), expected) << step;
        } else if (op == 7) {
            list.InsertLast(step);
            model.push_back(step);
        } else if (op == 8 && size > 0) {
            const unsigned int i = at(size);
            list.Set(-step, i);
            model[i] = -step;
        }
        ASSERT_EQ(list.Size(), model.size());
        if (model.size() > 60) {
            list.Resize(10);
            model.resize(10);
        }
    }
}

TEST(ListUnique, AppendsOnlyNewValues)
{
    ZEListUnique<int> list;
    for (int value : {3, 1, 3, 2, 1})
        list.InsertLast(value);
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.Get(0), 3);
    EXPECT_EQ(list.Get(1), 1);
    EXPECT_EQ(list.Get(2), 2);
}

// Counts destructions in a variable of the test, which has to outlive the object because only a
// reference is kept.
struct Counted
{
    explicit Counted(int& deaths) : mDeaths(deaths) {}
    ~Counted() { ++mDeaths; }
    int& mDeaths;
};

TEST(ListAutoDelete, DeletesWhatItHoldsOnlyWhenDestroyed)
{
    int deaths = 0;
    auto* taken = new Counted(deaths);
    {
        ZEListAutoDelete<Counted*> list;
        list.InsertLast(new Counted(deaths));
        list.InsertLast(nullptr);
        list.InsertLast(taken);
        list.InsertLast(new Counted(deaths));
        // Takes the pointer out without deleting it, so taken belongs to the test again and is
        // deleted there by hand.
        list.Delete(2);
        EXPECT_EQ(deaths, 0);
        // Three pointers are left; the two new ones are null, and destroying the list has to cope
        // with them.
        list.Resize(5);
        EXPECT_EQ(list.Get(4), nullptr);
    }
    EXPECT_EQ(deaths, 2);
    delete taken;
    EXPECT_EQ(deaths, 3);
}

}   // namespace
