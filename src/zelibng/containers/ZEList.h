// The engine's doubly linked list, addressed by index. It remembers the item it last reached, so that
// loops over 0, 1, 2, ... or repeated reads of one index cost a single step each. Reading moves that
// cursor, so a list is not safe to read from two threads at once. Range-for leaves the cursor alone.
#pragma once

#include "zelibng/containers/ZEListSeek.h"

#include <cassert>
#include <iterator>
#include <list>
#include <utility>

template <typename T> class ZEList
{
public:
    using iterator = typename std::list<T>::iterator;
    using const_iterator = typename std::list<T>::const_iterator;

    ZEList() = default;
    // The copy starts with no cursor of its own; the other list is left as it was.
    ZEList(const ZEList& other) : mChain(other.mChain) {}
    ZEList(ZEList&& other) noexcept : mChain(std::move(other.mChain)) { other.DropCursor(); }
    ZEList& operator=(const ZEList& other)
    {
        if (this != &other) {
            mChain = other.mChain;
            DropCursor();
        }
        return *this;
    }
    ZEList& operator=(ZEList&& other) noexcept
    {
        if (this != &other) {
            mChain = std::move(other.mChain);
            other.DropCursor();
            DropCursor();
        }
        return *this;
    }
    ~ZEList() = default;

    unsigned int Size() const { return static_cast<unsigned int>(mChain.size()); }

    void GoTo(int index) const { Seek(index); }
    T& Get(unsigned int index) { return *Seek(static_cast<int>(index)); }
    const T& Get(unsigned int index) const { return *Seek(static_cast<int>(index)); }
    T& operator[](unsigned int index) { return Get(index); }
    const T& operator[](unsigned int index) const { return Get(index); }
    void Set(const T& value, unsigned int index) { *Seek(static_cast<int>(index)) = value; }

    // Index of the first value equal to the key, searching from the front (forward) or from the back;
    // -1 when none is. A hit leaves the cursor on it.
    int Find(const T& key, bool forward = true) const
    {
        mSearchKey = key;
        mbSearchForward = forward;
        const int count = static_cast<int>(mChain.size());
        if (forward) {
            int index = 0;
            for (Node it = mChain.begin(); it != mChain.end(); ++it, ++index) {
                if (*it == key)
                    return FoundAt(it, index);
            }
        } else {
            int index = count - 1;
            for (Node it = mChain.end(); it != mChain.begin(); --index) {
                --it;
                if (*it == key)
                    return FoundAt(it, index);
            }
        }
        DropCursor();
        mlSearchResult = -1;
        return -1;
    }

    void InsertFirst(const T& item)
    {
        mChain.push_front(item);
        DropCursor();
    }
    void InsertLast(const T& item)
    {
        mChain.push_back(item);
        DropCursor();
    }
    // The new item takes index pos; pos equal to the count appends.
    void Insert(const T& item, unsigned int pos)
    {
        mChain.insert(PositionFor(pos), item);
        DropCursor();
    }
    // Appends copies of the other's values. The other list is read by index like any list, so its
    // cursor ends on its last item.
    void InsertLast(const ZEList& other) { Insert(other, Size()); }
    void Insert(const ZEList& other, unsigned int pos)
    {
        const auto where = PositionFor(pos);
        std::list<T> copies(other.mChain);
        if (!other.mChain.empty())
            other.PlaceCursor(std::prev(other.mChain.end()), static_cast<int>(other.mChain.size()) - 1);
        mChain.splice(where, copies);
        DropCursor();
    }

    void Delete(unsigned int index)
    {
        mChain.erase(Seek(static_cast<int>(index)));
        DropCursor();
    }
    // Removes items first through last, both included.
    void Delete(unsigned int first, unsigned int last)
    {
        assert(first <= last);
        const auto from = Seek(static_cast<int>(first));
        const auto to = Seek(static_cast<int>(last));
        mChain.erase(from, std::next(to));
        DropCursor();
    }
    void DeleteFirst()
    {
        assert(!mChain.empty());
        mChain.pop_front();
        DropCursor();
    }
    void DeleteLast()
    {
        assert(!mChain.empty());
        mChain.pop_back();
        DropCursor();
    }
    // Grows with default values or drops items from the end.
    void Resize(int count)
    {
        assert(count >= 0);
        mChain.resize(static_cast<std::size_t>(count));
        DropCursor();
    }
    void Destroy()
    {
        mChain.clear();
        DropCursor();
    }

    iterator begin() { return mChain.begin(); }
    iterator end() { return mChain.end(); }
    const_iterator begin() const { return mChain.begin(); }
    const_iterator end() const { return mChain.end(); }

private:
    using Node = iterator;

    Node Seek(int index) const
    {
        assert(index >= 0 && index < static_cast<int>(mChain.size()));
        const auto plan =
            ZEListSeek::PlanSeek(static_cast<int>(mChain.size()), mbCursorValid, mlCursorIndex, index);
        Node node = plan.origin == ZEListSeek::Origin::Front    ? mChain.begin()
                    : plan.origin == ZEListSeek::Origin::Cursor ? mCursor
                                                                : mChain.end();
        std::advance(node, plan.steps);
        PlaceCursor(node, index);
        return node;
    }
    Node PositionFor(unsigned int pos) const
    {
        if (pos == mChain.size())
            return mChain.end();
        return Seek(static_cast<int>(pos));
    }
    int FoundAt(Node it, int index) const
    {
        PlaceCursor(it, index);
        mlSearchResult = index;
        return index;
    }
    void PlaceCursor(Node node, int index) const
    {
        mCursor = node;
        mlCursorIndex = index;
        mbCursorValid = true;
    }
    void DropCursor() const { mbCursorValid = false; }

    // The cursor and the search members are bookkeeping that reads update, hence mutable.
    mutable std::list<T> mChain;
    mutable Node mCursor = mChain.end();
    mutable bool mbCursorValid = false;
    mutable int mlCursorIndex = 0;
    mutable bool mbSearchForward = true;
    mutable int mlSearchResult = -1;
    mutable T mSearchKey{};
};
