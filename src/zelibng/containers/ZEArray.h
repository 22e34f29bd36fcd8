// The engine's growable array: contiguous values addressed by index, with the list's linear search and
// a flag telling whether the contents changed since the last search. Emptying keeps the storage, so an
// array that is refilled again and again stops allocating. References do not survive a change of size.
#pragma once

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

template <typename T> class ZEArray
{
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    ZEArray() = default;
    ZEArray(const ZEArray& other) { Copy(other); }
    ZEArray(ZEArray&& other) noexcept : mStorage(std::move(other.mStorage)) { other.mbChanged = true; }
    ZEArray& operator=(const ZEArray& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }
    ZEArray& operator=(ZEArray&& other) noexcept
    {
        if (this != &other) {
            mStorage = std::move(other.mStorage);
            other.mbChanged = true;
            mbChanged = true;
        }
        return *this;
    }
    ~ZEArray() = default;

    unsigned int Size() const { return static_cast<unsigned int>(mStorage.size()); }
    // True when the values changed since the last Find.
    bool IsChanged() const { return mbChanged; }

    T& Get(unsigned int index)
    {
        assert(index < mStorage.size());
        return mStorage[index];
    }
    const T& Get(unsigned int index) const
    {
        assert(index < mStorage.size());
        return mStorage[index];
    }
    void Set(const T& value, unsigned int index) { Get(index) = value; }

    // Index of the first element equal to the key, from the front (forward) or from the back; -1 when
    // none is.
    int Find(const T& key, bool forward = true) const
    {
        mbChanged = false;
        mSearchKey = key;
        mbSearchForward = forward;
        mlSearchResult = -1;
        const int count = static_cast<int>(mStorage.size());
        if (forward) {
            for (int i = 0; i < count; ++i) {
                if (mStorage[static_cast<unsigned int>(i)] == key) {
                    mlSearchResult = i;
                    break;
                }
            }
        } else {
            for (int i = count - 1; i >= 0; --i) {
                if (mStorage[static_cast<unsigned int>(i)] == key) {
                    mlSearchResult = i;
                    break;
                }
            }
        }
        return mlSearchResult;
    }

    // Empties the array and keeps its storage.
    void Destroy() { mStorage.clear(); }
    void Copy(const ZEArray& other)
    {
        mStorage = other.mStorage;
        mbChanged = true;
    }

    void InsertLast(const T& item)
    {
        mStorage.push_back(item);
        mbChanged = true;
    }
    void InsertFirst(const T& item) { Insert(item, 0); }
    // The new element takes index pos; pos equal to the count appends.
    void Insert(const T& item, unsigned int pos)
    {
        assert(pos <= mStorage.size());
        // Appending and rotating into place moves each later element once, like an insertion.
        mStorage.push_back(item);
        std::rotate(mStorage.begin() + static_cast<std::ptrdiff_t>(pos), mStorage.end() - 1, mStorage.end());
        mbChanged = true;
    }
    // The other's elements take indexes pos to pos + m - 1; the other must be another array.
    void Insert(const ZEArray& other, unsigned int pos)
    {
        assert(&other != this && pos <= mStorage.size());
        mStorage.insert(mStorage.begin() + static_cast<std::ptrdiff_t>(pos), other.mStorage.begin(),
                        other.mStorage.end());
        mbChanged = true;
    }

    void Delete(unsigned int index)
    {
        assert(index < mStorage.size());
        mStorage.erase(mStorage.begin() + static_cast<std::ptrdiff_t>(index));
        mbChanged = true;
    }
    // Removes elements first through last, both included.
    void Delete(unsigned int first, unsigned int last)
    {
        assert(first <= last && last < mStorage.size());
        mStorage.erase(mStorage.begin() + static_cast<std::ptrdiff_t>(first),
                       mStorage.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        mbChanged = true;
    }

    std::size_t Capacity() const { return mStorage.capacity(); }

    iterator begin() { return mStorage.begin(); }
    iterator end() { return mStorage.end(); }
    const_iterator begin() const { return mStorage.begin(); }
    const_iterator end() const { return mStorage.end(); }

private:
    std::vector<T> mStorage;
    // The search members are bookkeeping that Find updates, hence mutable.
    mutable bool mbChanged = true;
    mutable bool mbSearchForward = true;
    mutable int mlSearchResult = -1;
    mutable T mSearchKey{};
};
