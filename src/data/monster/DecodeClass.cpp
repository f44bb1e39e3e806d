#include "data/monster/DecodeClass.h"

#include "data/DataScreens.h"
#include "data/DataSystem.h"
#include "data/monster/SaveEntity.h"
#include "frame/helpers/Mathc.h"

namespace {

enum Field { Species, LevelAndSP, Individuals, Efforts, Talents, Skills, MainTalent };

constexpr int Width = 3, StatWidth = 2;
constexpr int FallbackSP = 100;

// The numbers of a field up to its first bad piece; `whole` when there was none and the field was there.
struct Numbers {
    std::vector<int> values;
    bool whole = false;
};

void Log(const std::string& info) {
    DataScreens::Get().GetTip(info);
}

// The writer.

template <class Record>
std::string GetID(const RecordTable<Record>& table, const std::string& id) {
    return Mathc::GetID(table.IndexOf(id), Width);
}

std::string GetStats(const DataPacket& packet) {
    std::string field;
    for (const DataEntityType stat : EntityStats) field += Mathc::GetID(packet.GetDataInt(stat), StatWidth);
    return field;
}

std::string GetInd(const SaveEntity& save) {
    return GetStats(save.DPInd);
}

std::string GetStrive(const SaveEntity& save) {
    return GetStats(save.DPStrive);
}

// A talent that is not a number of three digits cannot be written, and is left out.
std::string GetTalend(const SaveEntity& save) {
    std::string field;
    for (const std::string& id : save.Talents) {
        const std::optional<int> number = engine::ParseInt(id);
        if (number && *number >= 0 && *number <= 999) field += Mathc::GetID(*number, Width);
    }
    return field;
}

std::string GetSkill(const SaveEntity& save) {
    std::string field;
    for (const std::string& id : save.Skills) field += GetID(DataSystem::DictSkill(), id);
    return field;
}

std::string GetTalent2(SaveEntity& save) {
    return save.Talent();
}

// The reader.

// The consecutive numbers of one width in a field, a shorter rest dropped. Reading stops at the first bad piece.
Numbers GetInt(const std::vector<std::string>& fields, Field field, int lenght) {
    Numbers numbers;
    if (field >= std::ssize(fields)) return numbers;
    for (const std::string& piece : Mathc::Substring(fields[field], lenght)) {
        const std::optional<int> number = engine::ParseInt(piece);
        if (!number) return numbers;
        numbers.values.push_back(*number);
    }
    numbers.whole = true;
    return numbers;
}

// A level read before a bad piece stays.
SaveEntityPtr Create(const std::string& species, const Numbers& numbers) {
    const std::vector<int>& values = numbers.values;
    const int level = values.empty() ? 1 : values.front();
    const bool hasSP = numbers.whole && values.size() > 1;
    if (!hasSP) Log("宠物等级、PP出错！");
    SaveEntityPtr save = SaveEntity::New(species, level);
    save->SP = hasSP ? values[1] : FallbackSP;
    return save;
}

// Stores as many of the six as were read.
bool SetStats(SaveEntity& save, const Numbers& numbers, void (SaveEntity::*set)(DataEntityType, int)) {
    const size_t count = std::min(numbers.values.size(), EntityStats.size());
    for (size_t index = 0; index < count; ++index) (save.*set)(EntityStats[index], numbers.values[index]);
    return numbers.whole && count == EntityStats.size();
}

bool SetInd(SaveEntity& save, const Numbers& numbers) {
    return SetStats(save, numbers, &SaveEntity::SetIndData);
}

bool SetStrive(SaveEntity& save, const Numbers& numbers) {
    return SetStats(save, numbers, &SaveEntity::SetStrive);
}

// All or nothing: the rolled talents stay unless every piece is a number. A talent this game lacks has no effect.
bool SetTalend(SaveEntity& save, const Numbers& numbers) {
    if (!numbers.whole) return false;
    save.Talents.clear();
    for (const int number : numbers.values) save.Talents.push_back(std::to_string(number));
    save.SetFixedDataAlter();
    return true;
}

// The skills appended before a bad piece stay.
bool SetSkill(SaveEntity& save, const Numbers& positions) {
    const auto& skills = DataSystem::DictSkill();
    for (const int position : positions.values) {
        if (position < 0 || position >= skills.Count()) return false;
        save.Skills.push_back(skills.RowAt(position).first);
    }
    return positions.whole;
}

// Any text will do: a talent this game lacks gives way to a rolled one, which is no fault of the code.
void SetTalend2(SaveEntity& save, const std::string& talent) {
    save.SetTalent2(talent);
}

SaveEntityPtr ReadEntry(const std::vector<std::string>& fields) {
    const auto& species = DataSystem::DictEntity();
    const std::optional<int> position = engine::ParseInt(fields[Species]);
    if (!position || *position < 0 || *position >= species.Count()) {
        Log("宠物ID出错！=");
        return nullptr;
    }
    SaveEntityPtr save = Create(species.RowAt(*position).first, GetInt(fields, LevelAndSP, Width));
    if (!SetInd(*save, GetInt(fields, Individuals, StatWidth))) Log("宠物个体值出错！");
    if (!SetStrive(*save, GetInt(fields, Efforts, StatWidth))) Log("宠物个体值出错！");
    if (!SetTalend(*save, GetInt(fields, Talents, Width))) Log("宠物天赋出错！");
    if (fields.size() > Skills) save->Skills.clear();
    if (!SetSkill(*save, GetInt(fields, Skills, Width))) Log("宠物技能出错！");
    if (fields.size() > MainTalent) SetTalend2(*save, fields[MainTalent]);
    save->InitData();
    return save;
}

void AddPairs(DecodeClass::Dict& dict, std::string_view text, char lineSplit, char pairSplit) {
    for (const std::string& line : engine::Split(text, lineSplit)) {
        const std::string_view trimmed = engine::Trim(line);
        const std::vector<std::string> pair = engine::Split(trimmed, pairSplit);
        if (engine::CharacterCount(trimmed) > 2 && pair.size() > 1) dict[pair[0]] = pair[1];
    }
}

}  // namespace

std::string DecodeClass::GetCode(const SaveEntityList& entitys) {
    std::string code;
    for (const SaveEntityPtr& save : entitys) {
        code += fmt::format("{},{}{},{},{},{},{},{};", GetID(DataSystem::DictEntity(), save->ID),
                            Mathc::GetID(save->Level, Width), Mathc::GetID(save->SP, Width), GetInd(*save),
                            GetStrive(*save), GetTalend(*save), GetSkill(*save), GetTalent2(*save));
    }
    return code;
}

SaveEntityList DecodeClass::GetCode_2(std::string_view code) {
    SaveEntityList team;
    // A pasted code often brings a line break along.
    for (const std::string& entry : engine::Split(engine::Trim(code), ';')) {
        const SaveEntityPtr save = entry.empty() ? nullptr : ReadEntry(engine::Split(entry, ','));
        if (!save) break;
        team.push_back(save);
    }
    return team;
}

std::string DecodeClass::Replace(std::string_view text) {
    std::u32string characters = engine::DecodeUtf8(text);
    std::ranges::replace(characters, U',', U'，');
    std::ranges::replace(characters, U';', U'；');
    return engine::EncodeUtf8(characters);
}

void DecodeClass::FillDict(Dict& dict, std::string_view text) {
    AddPairs(dict, text, '\n', '\t');
}

void DecodeClass::FillDict(Dict& dict, std::string_view text, char split1, char split2) {
    dict.clear();
    AddPairs(dict, text, split1, split2);
}
