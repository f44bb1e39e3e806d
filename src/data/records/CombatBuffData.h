// One buff, as skills, talents and spawns write it: "Type=Atb=Key=Value=Timer=Count=Add", several between commas.
// A text is parsed once into shared templates; a monster in battle holds copies, which count down.
#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/records/Columns.h"

struct CombatBuffData {
    // Throws std::invalid_argument if the text is malformed.
    static const std::vector<CombatBuffData>& GetBuffTemplates(const std::string& buffStr);

    // The most counts that stacking reaches under a key, and whether the key stacks at all.
    static int Max(const std::string& key);
    static bool IsAddBuff(const std::string& key);

    // The same buff at its beginning.
    CombatBuffData Copy() const;
    // Whether the two merge instead of standing side by side.
    bool IsSame(const CombatBuffData& other) const;

    // Runs one game step, and answers whether a count ended.
    bool VSMove();
    bool IsOver() const { return CountNow <= 0; }
    // The share that is left of the current count, and of the whole buff.
    float ProgTime() const { return 1.0f - timer / Timer; }
    float ProgTotalTime() const;

    // The chance and the strength in percent.
    std::string RandomStr() const;
    std::string ValueStr() const;
    // The key, with the sign of a stat change or with its amount.
    std::string IDBuff() const;
    std::string IDBuffValue(bool isStr) const;

    CombatBuffType Type = CombatBuffType::Add;
    DataEntityType TypeAtb{};
    std::string Key;
    float Value = 0;
    float Timer = 0;  // the chance of taking effect, and for Add and Class also the seconds of one count
    int Count = 0;
    int Add = 0;      // Cure: a DataAttackType; Class: the element lent
    float timer = 0;  // seconds into the current count
    int CountNow = 0;
};
