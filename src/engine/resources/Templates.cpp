/*
 * Reads XML into Element trees, resolves includes, theme widgets, parameters and styles until only
 * plain elements remain, and hands the result to TemplateBuilder, which makes the nodes. A path
 * goes through Find, which parses the file, expands it and keeps both forms in the shared library.
 * A tree given as text is not cached, but is expanded with the same theme and includes. The
 * helpers in the unnamed namespace use the library without locking, so whoever calls them must
 * hold the mutex. Nodes are built after the lock is released.
 */
#include "engine/resources/Templates.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

namespace engine {
namespace {

using ElementPtr = std::shared_ptr<const Element>;
template <class T>
using Table = std::map<std::string, T, std::less<>>;

// Such an attribute declares a parameter together with its default: param.size="4" declares size,
// which is 4 unless the use gives another.
constexpr std::string_view ParameterPrefix = "param.";
// Bounds nested includes and widgets as well as styles built on styles. Depths 0 to 32 pass, so a
// cycle ends in an error and not in endless recursion.
constexpr int DeepestInclude = 32;

// A style is kept as its whole entry, id included, while a widget is kept as the one element
// inside its entry.
struct Theme {
    Table<Color> colors;
    Table<ElementPtr> styles, widgets;
};

// A null pointer in either table records that there is no such file, so it is not looked for again
// until Forget.
struct Library {
    std::optional<Theme> theme;
    Table<ElementPtr> written, expanded;
};

std::recursive_mutex mutex;
Library library;

class XmlReader {
public:
    // The text is only viewed and must outlive the call to Read; the elements hold their own
    // strings.
    XmlReader(std::string_view text, std::string file) : text(text), file(std::move(file)) {}

    ElementPtr Read() {
        pugi::xml_document document;
        // The default options drop comments and text that is only white space, so indentation does
        // not trip the check for loose text in Convert.
        const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw std::runtime_error(fmt::format("{}: {}", Where(result.offset), result.description()));
        return Convert(document.document_element());
    }

private:
    // Offsets only grow, since elements are visited in document order.
    std::string Where(std::ptrdiff_t offset) {
        for (; counted < std::min(offset, std::ssize(text)); ++counted) line += text[counted] == '\n';
        return fmt::format("{}:{}", file, line);
    }

    ElementPtr Convert(pugi::xml_node node) {
        auto element = std::make_shared<Element>();
        element->tag = node.name();
        element->where = Where(node.offset_debug());
        for (const auto attribute : node.attributes()) {
            // pugixml accepts a repeated attribute, so it has to be caught here.
            if (element->Find(attribute.name()))
                throw TemplateError(*element, fmt::format("{} is given twice", attribute.name()));
            element->Set(attribute.name(), attribute.value());
        }
        for (const auto child : node.children()) {
            if (child.type() != pugi::node_element) throw TemplateError(*element, "holds loose text");
            element->children.push_back(Convert(child));
        }
        return element;
    }

    std::string_view text;
    std::string file;
    std::ptrdiff_t counted = 0;
    int line = 1;
};

// The result is stored only after parsing succeeds, so a faulty file is read again, and throws
// again, at the next request.
ElementPtr ReadAsWritten(std::string_view path) {
    if (const auto found = library.written.find(path); found != library.written.end()) return found->second;
    const auto text = Resources::ReadText(path, ".xml");
    const ElementPtr element = text ? XmlReader(*text, std::string(path) + ".xml").Read() : nullptr;
    return library.written[std::string(path)] = element;
}

const std::string& Required(const Element& element, std::string_view attribute) {
    const std::string* value = element.Find(attribute);
    if (!value) throw TemplateError(element, fmt::format("needs {}", attribute));
    return *value;
}

void AddToTheme(Theme& theme, const ElementPtr& entry) {
    const std::string& id = Required(*entry, "id");
    bool isNew = false;
    if (entry->tag == "Color") {
        const auto color = Color::Parse(Required(*entry, "value"));
        if (!color) throw TemplateError(*entry, "value is not a colour");
        isNew = theme.colors.emplace(id, *color).second;
    } else if (entry->tag == "Style") {
        isNew = theme.styles.emplace(id, entry).second;
    } else if (entry->tag == "Widget" && entry->children.size() == 1) {
        isNew = theme.widgets.emplace(id, entry->children.front()).second;
    } else {
        throw TemplateError(*entry, "a theme holds Color, Style and Widget (around one element)");
    }
    if (!isNew) throw TemplateError(*entry, id + " is defined twice");
}

// The theme is filled as a local and stored only when complete, so an error in it leaves no
// half-read theme behind. Without a Theme file an empty one is stored.
const Theme& CurrentTheme() {
    if (library.theme) return *library.theme;
    Theme theme;
    if (const ElementPtr file = ReadAsWritten("Theme")) {
        for (const ElementPtr& entry : file->children) AddToTheme(theme, entry);
    }
    return library.theme.emplace(std::move(theme));
}

// A copy in which every value "$name" is replaced by that parameter.
Element Substitute(const Element& written, const Table<std::string>& parameters) {
    Element copy{written.tag, {}, {}, written.where};
    for (const auto& [name, value] : written.attributes) {
        if (name.starts_with(ParameterPrefix)) continue;
        // Only a whole value counts as a reference: with size=4, "$size" becomes "4", but "a
        // $size" stays as it is. So does a "$name" that no parameter matches.
        const auto parameter = value.starts_with('$') ? parameters.find(value.substr(1)) : parameters.end();
        copy.Set(name, parameter == parameters.end() ? value : parameter->second);
    }
    // Nested uses get their values here, before they are expanded themselves, which is how a
    // parameter is passed on from one definition to another.
    for (const auto& child : written.children) {
        copy.children.push_back(std::make_shared<Element>(Substitute(*child, parameters)));
    }
    return copy;
}

// The attributes of `use` fill the parameters that `definition` declares; the rest, and its children, go to the root.
Element Apply(const Element& definition, const Element& use) {
    Table<std::string> parameters;
    for (const auto& [name, value] : definition.attributes) {
        if (!name.starts_with(ParameterPrefix)) continue;
        const std::string parameter = name.substr(ParameterPrefix.size());
        const std::string* given = use.Find(parameter);
        parameters[parameter] = given ? *given : value;
    }
    Element result = Substitute(definition, parameters);
    for (const auto& [name, value] : use.attributes) {
        // An attribute that filled a parameter has done its work and is not repeated on the root;
        // src only concerned the include.
        if (name != "src" && !parameters.contains(name)) result.Set(name, value);
    }
    // Added after the substitution, so a "$name" in these children is not filled from this
    // definition's parameters.
    result.children.insert(result.children.end(), use.children.begin(), use.children.end());
    // Errors about the root then point to the place of use. ExpandRoot passes an empty use, which
    // leaves the definition's own place.
    if (!use.where.empty()) result.where = use.where;
    return result;
}

// What the element says itself wins over its styles, and a later style over an earlier one.
void ApplyStyles(Element& element) {
    // Each round takes the style attribute off the element, so the next finds one only if a style
    // brought it in. For "big red", red is applied before big; as an attribute already present is
    // never replaced, red's value wins where both give one.
    for (int depth = 0; const std::string* list = element.Find("style"); ++depth) {
        if (depth > DeepestInclude) throw TemplateError(element, "a style uses itself");
        auto ids = SplitWords(*list);
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "style"; });
        std::ranges::reverse(ids);
        for (const std::string& id : ids) {
            const auto style = CurrentTheme().styles.find(id);
            if (style == CurrentTheme().styles.end()) throw TemplateError(element, "the theme has no style " + id);
            for (const auto& [name, value] : style->second->attributes) {
                if (name != "id" && !element.Find(name)) element.Set(name, value);
            }
        }
    }
}

// An include or widget is replaced by its definition and expanded again, as that may be another
// include or widget. Styles wait until neither applies, so the attributes of every use are in
// place by then and win over them.
ElementPtr Expand(Element element, int depth) {
    if (depth > DeepestInclude) throw TemplateError(element, "includes itself");
    if (element.tag == "Include") {
        const ElementPtr included = ReadAsWritten(Required(element, "src"));
        if (!included) throw TemplateError(element, "there is no template " + Required(element, "src"));
        return Expand(Apply(*included, element), depth + 1);
    }
    if (const auto widget = CurrentTheme().widgets.find(element.tag); widget != CurrentTheme().widgets.end()) {
        return Expand(Apply(*widget->second, element), depth + 1);
    }
    ApplyStyles(element);
    // Children keep the depth, since only replacements can go on for ever. The assignment changes
    // this element's own list of pointers; the shared child stays as it was.
    for (ElementPtr& child : element.children) child = Expand(*child, depth);
    return std::make_shared<Element>(std::move(element));
}

ElementPtr ExpandRoot(const Element& written, std::string_view defaultName) {
    // Applying the template to an empty use gives its own parameters their defaults.
    Element root = Apply(written, {});
    // The name is set before expansion, so it is handed on when the root is itself an include or a
    // widget.
    if (!root.Find("name")) root.Set("name", std::string(defaultName));
    return Expand(std::move(root), 0);
}

}  // namespace

std::shared_ptr<const Element> Templates::Find(std::string_view path) {
    const std::scoped_lock lock(mutex);
    if (const auto found = library.expanded.find(path); found != library.expanded.end()) return found->second;
    const ElementPtr written = ReadAsWritten(path);
    // The default name is the last part of the path: "ui/Menu" gives "Menu". Without a slash,
    // rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
    const ElementPtr expanded = written ? ExpandRoot(*written, path.substr(path.rfind('/') + 1)) : nullptr;
    return library.expanded[std::string(path)] = expanded;
}

Ref<Node> Templates::Instantiate(std::string_view path, Ref<Node> parent) {
    const ElementPtr element = Find(path);
    return element ? TemplateBuilder::Build(element, parent) : nullptr;
}

Ref<Node> Templates::InstantiateText(std::string_view xml, Ref<Node> parent) {
    std::unique_lock lock(mutex);
    const ElementPtr element = ExpandRoot(*XmlReader(xml, "text").Read(), "text");
    // Building wakes components, whose hooks can run arbitrary code, so it must not happen under
    // the lock.
    lock.unlock();
    return TemplateBuilder::Build(element, parent);
}

void Templates::Check(std::string_view path) {
    const ElementPtr element = Find(path);
    if (!element) throw std::runtime_error(fmt::format("there is no template {}", path));
    TemplateBuilder::Build(element, nullptr, false)->Destroy();
}

// Trees already handed out live on through their shared pointers; only later requests read the
// files again.
void Templates::Forget() {
    const std::scoped_lock lock(mutex);
    library = {};
}

std::optional<Color> Templates::ThemeColor(std::string_view name) {
    const std::scoped_lock lock(mutex);
    const auto found = CurrentTheme().colors.find(name);
    return found == CurrentTheme().colors.end() ? std::nullopt : std::optional(found->second);
}

void Templates::Register(const std::string& name, std::unique_ptr<Component> (*make)()) {
    TemplateBuilder::Register(name, make);
}

}  // namespace engine
