// A packet parsed once: the text, the integer and the float of each column, indexed by the column's number.
// Unlike the packet it is silent about a bad value, which reads 0.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/records/DataPacket.h"

template <engine::NamedEnum Column>
class DataCache {
public:
    // Keeps the columns whose numbers are below `count`.
    void Refresh(const DataPacket& packet, int count) {
        EnsureSize(count);
        ClearValues();
        for (const auto& [key, value] : packet.dataDcit) {
            const auto column = ParseColumnEnum<Column>(key);
            if (!column || !Holds(*column)) continue;
            dataStrings[Index(*column)] = value;
            if (const auto number = engine::ParseInt(value)) dataInts[Index(*column)] = *number;
            if (const auto number = engine::ParseFloat(value)) dataFloats[Index(*column)] = *number;
        }
    }

    std::string GetData(Column type) const { return Holds(type) ? dataStrings[Index(type)] : ""; }
    float GetDataF(Column type) const { return Holds(type) ? dataFloats[Index(type)] : 0.0f; }
    int GetDataInt(Column type) const { return Holds(type) ? dataInts[Index(type)] : 0; }
    template <engine::NamedEnum E>
    E GetEnum(Column type) const {
        return ParseColumnEnum<E>(GetData(type)).value_or(E{});
    }

    void EnsureSize(int count) {
        if (count == std::ssize(dataStrings)) return;
        dataStrings.assign(count, "");
        dataFloats.assign(count, 0.0f);
        dataInts.assign(count, 0);
    }

    void ClearValues() {
        std::ranges::fill(dataStrings, "");
        std::ranges::fill(dataFloats, 0.0f);
        std::ranges::fill(dataInts, 0);
    }

protected:
    static int Index(Column type) { return static_cast<int>(type); }
    bool Holds(Column type) const { return Index(type) >= 0 && Index(type) < std::ssize(dataStrings); }

    std::vector<std::string> dataStrings;
    std::vector<float> dataFloats;
    std::vector<int> dataInts;
};
