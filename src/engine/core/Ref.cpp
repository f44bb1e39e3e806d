/*
 * Keeps the table of serial numbers by which a Ref tells whether its object still lives. An Object
 * takes a slot and a fresh serial when constructed and zeroes the entry when destroyed. A Ref
 * remembers both numbers, so it stays empty even after the slot is reused.
 */
#include "engine/core/Ref.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> serials;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t lastSerial = 0;
};

// Never destroyed, so that static Refs and Objects may be used in any order at exit.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

std::uint32_t* detail::objectSerials = nullptr;

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = ClassName(pointerType);
    // The type is a pointer, so the name's last character, the star, is dropped.
    name.pop_back();
    throw std::logic_error("use of an empty Ref<" + name + ">");
}

std::string ClassName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

bool IsEngineClass(const std::type_info& type) {
    return boost::core::demangle(type.name()).starts_with("engine::");
}

Object::Object() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.serials.size()));
        table.serials.push_back(0);
        // Growing the vector may move its storage, so the pointer that Refs read through is
        // renewed.
        detail::objectSerials = table.serials.data();
    }
    slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    // Counting up before use makes the first serial 1 and leaves 0 to mark free slots.
    serial = table.serials[slot] = ++table.lastSerial;
}

Object::~Object() {
    Slots().serials[slot] = 0;
    Slots().freeSlots.push_back(slot);
}

}  // namespace engine
