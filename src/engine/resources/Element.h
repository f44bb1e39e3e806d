// One element of a template, after includes, parameters and styles have been expanded.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct Element {
    struct Attribute {
        std::string name, value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<std::shared_ptr<const Element>> children;
    std::string where;  // "file:line"

    // Null when the element does not have it.
    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);

    // A lower-case tag is data for the component around it, such as an animation's <clip>.
    bool IsData() const { return tag.front() >= 'a' && tag.front() <= 'z'; }
    // Any other element is a node if it is a <Node> or has a name, and otherwise one more component of its parent.
    bool IsNode() const { return !IsData() && (tag == "Node" || Find("name")); }
};

class TemplateError : public std::runtime_error {
public:
    TemplateError(const Element& element, std::string_view problem);
};

}  // namespace engine
