// Walks over the fields that a saved record lists with Boost.Describe, inherited ones included, so that no other
// code has to name them again.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <memory>
#include <vector>

// Calls `visit` with a pointer to each saved member of Record.
template <class Record, class Visit>
void ForEachSavedField(Visit&& visit) {
    namespace describe = boost::describe;
    using Fields = describe::describe_members<Record, describe::mod_public | describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.pointer); });
}

// A copy that shares nothing with the original. It reads only saved fields, so nothing is rolled or migrated.
template <class Record>
std::shared_ptr<Record> CloneSaved(const Record& record);

namespace saved_fields {

template <class Value>
Value Clone(const Value& value) {
    return value;
}

template <class Record>
std::shared_ptr<Record> Clone(const std::shared_ptr<Record>& record) {
    return record ? CloneSaved(*record) : nullptr;
}

template <class Record>
std::vector<std::shared_ptr<Record>> Clone(const std::vector<std::shared_ptr<Record>>& records) {
    std::vector<std::shared_ptr<Record>> copies;
    copies.reserve(records.size());
    for (const auto& record : records) copies.push_back(Clone(record));
    return copies;
}

}  // namespace saved_fields

template <class Record>
std::shared_ptr<Record> CloneSaved(const Record& record) {
    auto copy = std::make_shared<Record>();
    ForEachSavedField<Record>([&](auto field) { (*copy).*field = saved_fields::Clone(record.*field); });
    return copy;
}
