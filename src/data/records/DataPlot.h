// A short dialogue: lines with a speaker and a portrait, each with the answers that lead on from it.
// It begins with its first line.
#pragma once

#include <vector>

#include "data/records/DataBase.h"

// Skip goes on to the next line, and Go to the line that the option's Value names.
BOOST_DEFINE_ENUM_CLASS(DataPlotOptionType, End, Skip, Go)

struct DataPlotOption {
    std::string Name;
    DataPlotOptionType Type = DataPlotOptionType::End;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(DataPlotOption, (), (Name, Type, Value))

struct DataPlotItem {
    std::string ID;
    std::string Name;
    const engine::Sprite* Portrait = nullptr;
    std::string Text;
    std::vector<DataPlotOption> Options;
};
BOOST_DESCRIBE_STRUCT(DataPlotItem, (), (ID, Name, Portrait, Text, Options))

class DataPlot : public DataBase {
public:
    std::vector<DataPlotItem> Items;

    BOOST_DESCRIBE_CLASS(DataPlot, (DataBase), (Items), (), ())
};
