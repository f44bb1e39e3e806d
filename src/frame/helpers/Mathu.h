// Wiring buttons and showing or hiding parts of a screen. A button wired here carries exactly one handler,
// and absent elements are skipped.
#pragma once

#include "frame/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Mathu {
public:
    static void AddButton(const Ref<engine::Button>& button, Action call);
    static void RemoveButton(const Ref<engine::Button>& button);
    static void RemoveButtons(const std::vector<Ref<engine::Button>>& buttons);
    static void RemoveTexts(const std::vector<Ref<engine::Text>>& texts);

    // A node, or the node that carries a component.
    template <class T>
    static void SetActive(const Ref<T>& Obj, bool state) {
        if (!Obj) return;
        if constexpr (std::is_same_v<T, Node>) {
            Obj->SetActive(state);
        } else {
            Obj->GetNode().SetActive(state);
        }
    }

    template <class T>
    static void SetActive(const std::vector<Ref<T>>& Objs, bool state) {
        for (const Ref<T>& each : Objs) SetActive(each, state);
    }
};
