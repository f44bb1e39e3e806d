// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

// Returns when every item is done; the calling thread works too. `work` must not throw.
template <class Item, class Work>
void ForEachInParallel(std::vector<Item>& items, Work work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t i = next++; i < items.size(); i = next++) work(items[i]);
    };
    const size_t threadCount = std::min<size_t>(items.size(), std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    while (others.size() + 1 < threadCount) others.emplace_back(drain);
    drain();
}

}  // namespace engine
