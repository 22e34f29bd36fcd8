/*
 * Checks the array container and its variant that owns the pointers it holds. Besides the
 * contents, the tests follow the changed flag: changes set it, a search clears it and a copy
 * starts with it set. Several steps exist only to bring that flag into a known state before the
 * call under test.
 */
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEArrayAutoDelete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ZEArray<std::string> ArrayOf(std::initializer_list<const char*> values)
{
    ZEArray<std::string> array;
    for (const char* value : values)
        array.InsertLast(value);
    return array;
}

std::vector<std::string> ValuesOf(const ZEArray<std::string>& array)
{
    return std::vector<std::string>(array.begin(), array.end());
}

using Strings = std::vector<std::string>;

TEST(Array, InsertsAnotherArrayAtAnyPosition)
{
    const ZEArray<std::string> xy = ArrayOf({"x", "y"});
    // Position 3 equals the size of the target and is still valid: it appends.
    const struct
    {
        unsigned int pos;
        Strings expected;
    } cases[] = {
        {0, {"x", "y", "a", "b", "c"}},
        {1, {"a", "x", "y", "b", "c"}},
        {3, {"a", "b", "c", "x", "y"}},
    };
    for (const auto& c : cases) {
        ZEArray<std::string> abc = ArrayOf({"a", "b", "c"});
        abc.Insert(xy, c.pos);
        EXPECT_EQ(ValuesOf(abc), c.expected) << c.pos;
    }

    ZEArray<std::string> abc = ArrayOf({"a", "b", "c"});
    // Clears the changed flag, so that the check below shows the insert setting it even though an
    // empty array adds nothing.
    abc.Find("a");
    abc.Insert(ZEArray<std::string>(), 1);
    EXPECT_EQ(ValuesOf(abc), (Strings{"a", "b", "c"}));
    EXPECT_TRUE(abc.IsChanged());
}

TEST(Array, DeletesAndInsertsSingleElements)
{
    ZEArray<std::string> array = ArrayOf({"a", "b", "c", "d"});
    array.Delete(1, 2);
    EXPECT_EQ(ValuesOf(array), (Strings{"a", "d"}));
    array.InsertFirst("0");
    // The array is now 0, a, d, so m goes in front of d; the next insert, at Size(), appends.
    array.Insert("m", 2);
    array.Insert("z", array.Size());
    EXPECT_EQ(ValuesOf(array), (Strings{"0", "a", "m", "d", "z"}));
    array.Delete(0);
    // The value comes first and the position second. Set replaces m and leaves the size alone,
    // unlike Insert.
    array.Set("q", 1);
    EXPECT_EQ(ValuesOf(array), (Strings{"a", "q", "d", "z"}));
    EXPECT_EQ(array.Get(3), "z");
}

TEST(Array, FindClearsTheChangedFlagWhetherItHitsOrNot)
{
    ZEArray<std::string> array = ArrayOf({"a", "b", "a"});
    EXPECT_TRUE(array.IsChanged());
    const struct
    {
        const char* key;
        bool forward;
        int expected;
    } cases[] = {{"a", true, 0}, {"a", false, 2}, {"b", false, 1}, {"n", true, -1}, {"n", false, -1}};
    for (const auto& c : cases) {
        // Adds a fourth element and removes it again: the contents stay a, b, a, but the flag is
        // set anew for each search.
        array.InsertLast("tail");
        array.Delete(3);
        ASSERT_TRUE(array.IsChanged());
        EXPECT_EQ(array.Find(c.key, c.forward), c.expected) << c.key << c.forward;
        EXPECT_FALSE(array.IsChanged()) << c.key;
    }
    // The flag is clear from the last search and stays so: replacing an element does not count as
    // a change here.
    array.Set("c", 0);
    array.Get(0);
    EXPECT_FALSE(array.IsChanged());
}

TEST(Array, DestroyKeepsTheStorageAndCopiesAreMarkedChanged)
{
    ZEArray<std::string> array = ArrayOf({"a", "b", "c", "d", "e"});
    const std::string* storage = &array.Get(0);
    const auto capacity = array.Capacity();
    array.Destroy();
    EXPECT_EQ(array.Size(), 0u);
    // Filling exactly up to the old capacity must not reallocate, so the first element has to keep
    // its address.
    for (unsigned int i = 0; i < capacity; ++i)
        array.InsertLast("again");
    EXPECT_EQ(&array.Get(0), storage);

    // Clears the flag in the source, so a set flag in the copy comes from the copying and is not
    // inherited.
    array.Find("again");
    ZEArray<std::string> copy(array);
    EXPECT_TRUE(copy.IsChanged());
    EXPECT_EQ(ValuesOf(copy), ValuesOf(array));
}

// Counts through a reference to the test's own variable, which can still be read after the objects
// are gone.
struct Counted
{
    explicit Counted(int& deaths) : mDeaths(deaths) {}
    ~Counted() { ++mDeaths; }
    int& mDeaths;
};

TEST(ArrayAutoDelete, DestroyAndDestructorDeleteTheHeldObjects)
{
    int deaths = 0;
    {
        ZEArrayAutoDelete<Counted*> array;
        array.InsertLast(new Counted(deaths));
        // A null entry is allowed; deleting it does nothing, so Destroy brings the count to 2, not
        // 3.
        array.InsertLast(nullptr);
        array.InsertLast(new Counted(deaths));
        array.Destroy();
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(array.Size(), 0u);
        // Left for the destructor at the end of the block. A total of exactly 3 also shows that
        // the objects deleted by Destroy are not deleted again.
        array.InsertLast(new Counted(deaths));
    }
    EXPECT_EQ(deaths, 3);
}

}   // namespace
