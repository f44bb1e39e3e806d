// Writing to the slots of a widget whose template may leave some of them out.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/Prelude.h"

namespace slots {

inline void SetText(const Ref<engine::Text>& slot, std::string text) {
    if (slot) slot->SetText(std::move(text));
}

inline void SetSprite(const Ref<engine::Image>& slot, const Sprite* sprite) {
    if (slot) slot->SetSprite(sprite);
}

// Empty beyond the ends of the list.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace slots
