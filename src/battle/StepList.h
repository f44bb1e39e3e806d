// The live objects of one battle system. Each records its own place in the list, so adding and removing take
// constant time, and a walk survives whatever its visitor removes.
#pragma once

#include "frame/Prelude.h"

// `Index` is the member in which an object keeps its place, -1 while it is not listed.
template <class T, int T::*Index>
class StepList {
public:
    const std::vector<Ref<T>>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }

    void Add(Ref<T> item) {
        if (!item || Holds(*item)) return;
        (*item).*Index = Count();
        items.push_back(item);
    }

    void Remove(Ref<T> item) {
        if (!item) return;
        if (Holds(*item)) return RemoveAt((*item).*Index);
        (*item).*Index = -1;
    }

    // The last object takes the freed place.
    void RemoveAt(int index) {
        const Ref<T> removed = std::exchange(items.at(index), items.back());
        if (items[index]) (*items[index]).*Index = index;
        items.pop_back();
        if (removed) (*removed).*Index = -1;
    }

    void Clear() {
        while (!items.empty()) RemoveAt(Count() - 1);
    }

    // Objects added on the way are not visited.
    template <class Visit>
    void EachFromLast(Visit visit) {
        for (int index = Count() - 1; index >= 0; index = std::min(index, Count()) - 1) {
            if (T* item = items[index].Get()) visit(*item);
        }
    }

    template <class Visit>
    void EachFromFirst(Visit visit) {
        for (int index = 0; index < Count();) {
            T* item = items[index].Get();
            if (item) visit(*item);
            if (index < Count() && items[index] == item) ++index;
        }
    }

private:
    bool Holds(const T& item) const {
        const int index = item.*Index;
        return index >= 0 && index < Count() && items[index] == &item;
    }

    std::vector<Ref<T>> items;
};
