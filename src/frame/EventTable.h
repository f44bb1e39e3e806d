// One multicast event for each value of an enumeration that counts up from 0.
#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

template <engine::NamedEnum E, class... Args>
class EventTable {
public:
    engine::Event<Args...>& operator[](E type) { return events.at(static_cast<size_t>(type)); }

private:
    std::array<engine::Event<Args...>, engine::EnumEntries<E>.size()> events;
};
