// What all configuration records have in common. A record is read from its file once, never changes, and lives as
// long as the process, so anything may keep a plain pointer to it.
#pragma once

#include <string>

#include "data/Fwd.h"
#include "data/records/Columns.h"
#include "data/records/DataPacket.h"
#include "engine/resources/Resources.h"

class DataBase {
public:
    virtual ~DataBase() = default;

    // The record's figure, below the folder of its kind.
    virtual std::string Path() const { return TagType + "/" + IDEntity; }
    // Whether it has no figure of its own.
    bool IsEntityDefault() const { return IDEntity == "默认"; }

    const engine::Sprite* Icon = nullptr;
    std::string Name;  // a file that leaves it out is named by its ID
    std::string TagType = "默认";
    std::string ID;
    std::string IDEntity = "默认";
    std::string Info = "描述";

    BOOST_DESCRIBE_CLASS(DataBase, (), (Icon, Name, TagType, ID, IDEntity, Info), (), ())
};

// A record that keeps its values in a packet.
template <engine::NamedEnum ColumnType>
class DataColumns : public DataBase {
public:
    using Column = ColumnType;

    const std::string& GetData(Column t) const { return DP.GetData(t); }
    float GetDataF(Column t) const { return DP.GetDataF(t); }
    int GetDataInt(Column t) const { return DP.GetDataInt(t); }
    template <engine::NamedEnum E>
    E GetType(Column t) const {
        return DP.GetType<E>(t);
    }
    void SetData(Column t, const auto& data) { DP.SetData(t, data); }

    DataPacket DP;

    BOOST_DESCRIBE_CLASS(DataColumns, (DataBase), (DP), (), ())
};
