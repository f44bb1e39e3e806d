// Treats a short list as a set, where the order of its elements matters too.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& element) {
    return std::ranges::find(list, element) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (!Contains(list, element)) list.push_back(element);
}
