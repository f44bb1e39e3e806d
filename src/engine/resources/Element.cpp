/*
 * Looks up and replaces attributes by exact name in a plain list, and words template errors so
 * that they start with the element's place.
 */
#include "engine/resources/Element.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void Element::Set(std::string_view name, std::string value) {
    // An attribute already there keeps its position in the list; a new one goes to the end.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

TemplateError::TemplateError(const Element& element, std::string_view problem)
    : std::runtime_error(fmt::format("{}: <{}>: {}", element.where, element.tag, problem)) {}

}  // namespace engine
