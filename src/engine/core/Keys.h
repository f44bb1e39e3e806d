// A value that changes along a line of keys: a Curve of numbers or a Gradient of colours.
// Templates write the keys as "time value, time value, ...".
#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

template <class T>
struct Keys {
    struct Key {
        float time;
        T value;
    };
    std::vector<Key> keys;  // in ascending time

    // Straight between the keys and level beyond them.
    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key &before = keys[i - 1], &after = keys[i];
            if (time < after.time)
                return Lerp(before.value, after.value, (time - before.time) / (after.time - before.time));
        }
        return keys.back().value;
    }
};

using Curve = Keys<float>;
using Gradient = Keys<Color>;

}  // namespace engine
