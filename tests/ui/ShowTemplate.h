// Shows a template written in the test on the floating layer, alone, for the widget or effect it carries.
#pragma once

#include <string_view>

#include "engine/resources/Templates.h"
#include "ui/UISystem.h"

template <class T>
Ref<T> ShowTemplate(std::string_view xml) {
    const Ref<Node> node = engine::Templates::InstantiateText(xml);
    UISystem::SetLayer(node, UICSLayer::LayerFloating);
    return node->Get<T>();
}
