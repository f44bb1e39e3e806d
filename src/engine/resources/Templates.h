// Reads the XML templates and makes nodes from them; docs/templates.md describes the format.
// A template is parsed once. Whatever is wrong with one is thrown as a TemplateError that names file and line.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/resources/Element.h"
#include "engine/scene/Node.h"

namespace engine {

class Templates {
public:
    // A new copy under `parent` or at the top of the scene; empty if there is no such template.
    static Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);
    // The same from a text, for tests and tools.
    static Ref<Node> InstantiateText(std::string_view xml, Ref<Node> parent = nullptr);
    // Builds the template without waking it, only to throw what is wrong with it.
    static void Check(std::string_view path);

    // The expanded template, or null. May be called from any thread.
    static std::shared_ptr<const Element> Find(std::string_view path);
    static void Forget();

    // A named colour of Theme.xml.
    static std::optional<Color> ThemeColor(std::string_view name);

    // Lets templates use the class under its own name.
    template <class... T>
    static void Register() {
        (Register(ClassName(typeid(T)), [] { return std::unique_ptr<Component>(MakeComponent<T>()); }), ...);
    }

private:
    static void Register(const std::string& name, std::unique_ptr<Component> (*make)());
};

}  // namespace engine
