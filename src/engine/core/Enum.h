// Names of enumeration values. Declare the enumeration with BOOST_DEFINE_ENUM_CLASS, or follow it with
// BOOST_DESCRIBE_ENUM when it needs explicit numbers or is nested in a class (BOOST_DESCRIBE_NESTED_ENUM).
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace detail {
template <class E, template <class...> class List, class... Descriptor>
constexpr std::array<EnumEntry<E>, sizeof...(Descriptor)> MakeEnumEntries(List<Descriptor...>) {
    return {{{Descriptor::value, Descriptor::name}...}};
}
}  // namespace detail

// Every value with its name, in the order of declaration.
template <NamedEnum E>
inline constexpr auto EnumEntries = detail::MakeEnumEntries<E>(boost::describe::describe_enumerators<E>{});

// A value without a name reads as its number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries<E>) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
