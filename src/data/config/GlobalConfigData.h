// The balance values, special identifiers and reward lists that are built into the game rather than authored as
// records. Read them through GlobalSystem::Data(), and copy a reward row before handing it to the player.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Fwd.h"
#include "data/Table.h"
#include "data/records/Columns.h"

class GlobalConfigData {
public:
    static constexpr int ElementCount = static_cast<int>(DataEntityClassType::End);

    GlobalConfigData();

    // What a stat gains for each level and each 100 points.
    float GetDataAdd(DataEntityType type) const;
    float GetPlayerOrderPP(PlayerOrderType type) const;
    // The collar that passes a stat on to an egg; null for any other column.
    const DataItem* GetEggIndItem(DataEntityType type) const;
    int GetEggIndItemIndex(DataEntityType type) const { return StatIndex(type); }
    const DataItem* GetEggIndItemDefault(int index) const;
    // The factor of an attack of one element on a defender of another: 0.8, 1 or 1.3.
    float GetRestrain(int att, int def) const;
    float GetRestrain(DataEntityClassType att, DataEntityClassType def) const;
    // The species that an identifier from an old save stands for.
    std::string GetEntityNewID(const std::string& ID) const;
    std::string GetSkillBulletID(const DataSkill* skill) const;

    // Clocks and currencies
    float Time_Unit = 1.0f;        // game seconds
    float Time_Unit_State = 0.5f;  // game seconds
    float Audio_Voice_Value = 0.5f;
    std::string UI_Money = "嗒嗒币";               // the main currency
    std::string UI_Money2 = "灵力碎片";            // pays for the lottery
    std::string UI_Money_Skill = "留影石";         // pays for relearning a skill
    std::string UI_Item_ComabatExit = "躲避喷雾";  // spent to leave a wild battle

    // Interface timings, in seconds
    float UI_Loading_Time = 0.5f;
    float UI_Opening_Click_Time = 1.0f;  // a second tap within it ends the opening
    float UI_Text_Speed = 0.1f;          // for each character typed
    float UI_Text_Timer = 1.5f;          // the pause after a line
    float UI_FloatingForm_Tip_WaitTime = 3.0f;
    float UI_FloatingForm_Tip_WaitTime_Min = 2.0f;
    float UI_FloatingForm_Tip_WaitTime_GetIteme = 4.0f;
    float UI_FloatingForm_Tip_WaitTime_Notice = 4.0f;

    // Special identifiers
    std::string Global_SaveData_Key = "Global";
    std::string Default = "默认";  // marks an absent value in records
    std::string Default_Item = "道具";
    std::string Default_Hulu = "葫芦";
    std::string Default_Item_Talent = "特性异草";   // rerolls for a monster without a main talent
    std::string Default_Item_Talent2 = "特性仙草";  // rerolls any main talent
    std::string Default_Combat_Skill_No = "闪避";   // the effect of a missed blow
    std::string Default_Combat_Skill_Spawn = "生成";
    std::string Default_Entity_ID = "萝卜兔";  // stands in for an unknown species
    std::string Combat_FX_Star = "闪光";
    std::string Combat_FX_Boss = "头目";

    // General rules
    float Game_Speed = 1.0f;
    float Game_AttRepel = 0.2f;  // distance for each unit of repel force
    float Game_Speed_Up = 2.0f;  // speed of looping scene animations
    int Game_Glod_Max = 10000;
    float Game_RandomEvent_Odds = 0.05f;  // times an event's Odds
    int Data_Base = 2;                    // added to every stat
    int Data_Add = 10;                    // stat growth for each level
    int Data_Money_Base = 200;            // base of a trainer's prize
    int Data_Money_Add = 8;               // levels that add the base once more
    int Data_Item_Max = 999;              // the size of a stack
    int Store_Number = 4;
    int Store_Refresh_Gold = 200;
    int Skill_Number = 4;     // skills that a monster holds
    float Skill_Move = 2.0f;  // distance between the bursts of a piercing bullet

    // The day and wild encounters
    float Combat_Day_Time = 24.0f;  // hours in a day
    int Combat_Day_Time_Start = 6;
    int Combat_Enemy_Max = 5;
    int Combat_Enemy_Multiple = 3;
    float Combat_Enemy_Multiple_Level = 1.2f;      // level factor of a terrible encounter
    int Combat_Enemy_Boos_Talent_Start = 3;        // its least individual value
    float Combat_Odds = 0.31f;                     // times a stage's CombatOdd
    float Combat_Odds_Multiple = 0.07f;            // chance of a big group
    float Combat_Odds_Multiple_Level = 0.03f;      // chance of a terrible encounter
    float Combat_AttRepel_StopAttackValue = 7.9f;  // accumulated repel that stops a monster

    // The player
    float Player_Operation_Speed = 0.5f;  // factor of the think interval during an order
    int Player_Entity_Number = 5;
    int Player_Entity_Box_Page = 10;
    int Player_Entity_Box_Number = 32;
    int Player_Item_Number = 5;

    // Monsters
    std::vector<std::string> Entity_Init_Select;  // the starters
    Table<int, int> Entity_Talent_Level_Weight;   // by tier, for wild monsters
    Table<int, int> Entity_Talent_Level_Weight2;  // by tier, for eggs
    std::string Entity_Data_Level_ID = "一阶";    // the rank that random eggs draw from
    std::string Entity_Default_Talent = "0";      // no talent
    int Entity_Default_Talent_Odds = 10;          // its weight in the main-talent roll
    std::string Entity_Data_Star_ID = "400";
    std::string Entity_Data_Boss_ID = "401";
    std::string Entity_Data_Boss2_ID = "300";  // the king
    float Entity_Data_Boss_Value = 0.8f;       // chance that a boss gourd makes a boss, not a king
    int Entity_SP_Base = 50;
    int Entity_SP_Max = 200;
    int Entity_Race_Max = 100;  // the base stat that fills the bar
    int Entity_Indvi_Max = 16;
    int Entity_Strive_MaxCount = 256;  // over all six stats
    int Entity_Strive_Max = 99;
    float Entity_Strive_Value = 0.1f;          // stat points for each effort point
    int Entity_Strive_Add = 55;                // base stat from which a defeat gives 2 effort
    Table<int, int> Entity_Level_Secret_Min;   // by difficulty
    Table<int, int> Entity_Level_Secret_Easy;  // levels taken off, by difficulty
    int Entity_Level_Max = 80;

    // Thinking and moving
    float Entity_Think_Interval = 1.2f;  // seconds
    float Entity_Think_Interval_Min = 0.2f;
    float Entity_Think_Eat = 4.0f;        // radius in which it goes for an item
    float Entity_Think_AttRepel = -0.1f;  // time value of the stop after a knock-back
    float Entity_Think_AttRange = 1.6f;   // a melee skill's reach over its OffsetAngle
    float Entity_Speed = 0.1f;            // movement for each point of speed
    float Entity_Speed_Exit = 155.0f;     // numerator of the recall time
    int Entity_Speed_PP = -1;             // SP spent at each state tick

    // Damage and healing
    float Entity_Mul_Cure = 1.0f;
    float Entity_Mul_Att = 0.4f;
    float Entity_Mul_Def = 0.8f;
    float Entity_Mul_Att_Buff = 1.0f;
    float Entity_Restrain = 1.1f;   // power of a skill of the user's own element
    float Data_Value_NoDie = 0.1f;  // share of HP that a no-kill hit leaves
    float Data_Value_Min = 2.0f;    // the least damage of a hit

    // Attack desire, and what changes it
    float Entity_AttDesire = 0.35f;
    float Entity_AttDesire_Max = 3.0f;
    float Entity_AttDesire_Min = 0.5f;
    float Entity_AttDesire_Re = 0.1f;  // the step back to its resting value
    float Entity_AttDesire_Value = 1.0f;
    float Entity_AttDesire_Add = 1.1f;  // by an attack or defend order
    float Entity_AttDesire_Add_Hurt = 1.9f;
    float Entity_AttDesire_Add_Hurt_Cure = 0.5f;
    float Entity_AttDesire_Add_Move = 0.34f;
    float Entity_AttDesire_Add_Attack = -0.21f;
    float Entity_AttDesire_Add_Attack_MoveTo_Lose = 0.5f;
    float Entity_AttDesire_Add_Attack_Buff = 0.15f;
    float Entity_AttDesire_Add_Attack_Cure = -0.15f;
    float Combat_AttDesire_Buff_Time = 0.2f;  // a buff is renewed below this share of its time
    float Combat_AttDesire_Cure_HP = 0.8f;    // cures are used below this share of HP

    // Experience
    float Entity_Exp_Base = 6.0f;
    float Entity_Exp_Base2 = 16.0f;
    float Entity_Exp_Add = 1.28f;
    float Entity_Exp_Add2 = 0.32f;
    float Entity_Exp_Offset = 0.04f;  // for each level of difference
    float Entity_Exp_Min = -0.7f;
    float Entity_Exp_Max = 0.7f;
    float Entity_Exp_Study = 0.2f;  // the share of those who watch

    // Thrown items, catching and bullets
    float Entity_Item_Random = 2.0f;  // side of the square where a computer's cure lands
    float Entity_Item_Dist = 8.0f;
    float Entity_Item_Time = 0.6f;
    float Entity_Item_Height = 0.3f;
    float Entity_Item_Hulu_Value = 0.016f;
    float Entity_Item_Hulu_Value_HP = 0.7f;
    float Entity_Item_Hulu_Value_Base = 30.0f;
    float Entity_Item_Hulu_Time = 0.7f;
    int Entity_Item_Hulu_Vbrato = 6;
    float Entity_Bullet_Bezier_Height = 0.5f;
    float Entity_Bullet_Bezier_Height_Min = 0.4f;        // the least share of an arc
    float Entity_Bullet_Bezier_Height_Min_Value = 3.0f;  // distance below which arcs flatten
    float Entity_Bullet_Random_Vector_Unit = 4.0f;

    // Stages and trainers
    int Level_Stage_Number = 5;
    int Level_Stage_Opption_Number_Min = 3;
    int Level_Stage_Opption_Number = 3;
    int NPC_Item_Number = 1;  // cures for each monster of the team
    int NPC_Item_Number_Max = 6;
    int UI_NPC_Level_Max = 2;  // the highest rematch difficulty

    // Monster screens and breeding
    int UI_Entity_Exit = 4;                         // score from which a release asks again
    int UI_Entity_TalentUP = 2;                     // individual values that can be raised
    Table<UIFormEggVipType, int> UI_Egg_Vip_Value;  // prices
    Table<UIFormEggVipType, int> UI_Egg_Vip_Time_Hour;
    std::string UI_Egg_Item_Gender = "性别药水";
    std::string UI_Egg_Item_TalentMain = "遗传天赋药水";
    std::string UI_Egg_Item_Talent = "遗传天赋药水";
    std::string UI_Egg_Item_Skill = "遗传技能药水";
    std::vector<std::string> UI_Egg_Item_Ind_Item_IDs;  // the collars, in stat order
    int UI_Egg_AD_Item_Count = 3;
    int UI_Egg_AD_Item_Count_Gender = 2;
    int UI_Egg_AD_Item_Count_Talent = 1;
    int UI_Egg_AD_Item_Count_Skill = 1;
    int UI_Egg_Touch_Reduce_Hour = 6;
    Table<UIFormEggMemberType, int> UI_Egg_Member_Value;
    Table<UIFormEggMemberType, int> UI_Egg_Member_Day;
    Table<UIFormEggMemberType, int> UI_Egg_Member_Slot;
    Table<UIFormEggMemberType, int> UI_Egg_Member_Discount;  // percent of the price paid

    // Events and advertisements
    int Active_Play_DD2 = 20;  // the price of one draw
    int Active_Store_Count = 4;
    std::string AD_Catch_ID = "仙金葫芦";
    int AD_GameOver_Award_Odd = 3;   // least number of repeated rewards
    int AD_GameOver_Award_Odd2 = 5;  // exclusive upper bound of it
    int AD_SkillStudy_Number = 3;
    SaveItemPtr AD_SkillStudy;
    int Active_Play_AD_Count = 10;
    int Active_Play_BD = 200;              // draws after which the top prize is sure
    SaveItemList Active_Day_Award;         // by day
    SaveItemList Active_Play_Award;        // the lottery; the top prize comes first
    SaveItemList Active_Store_Award;       // the pool of the daily store
    SaveItemList Active_Entity_Award;      // by research step
    SaveItemList Active_Entity_Award_SHJ;  // the same for the second event
    SaveItemList Active_Entity_Store;
    SaveItemList Active_Egg_Store;

    // Lookup tables
    Table<DataEntityType, float> Dict_Entity_Value_Add;
    Table<SaveItemEntityType, std::string> Dict_Item_Entity_ID;  // egg items
    Table<int, std::string> Dict_Item_Exit;                      // paid for a release
    Table<int, std::string> Dict_NPC_Item_Cure;                  // by level band
    Table<int, float> Dict_NPC_Level;                            // by difficulty
    Table<int, float> Dict_NPC_Level_Good;                       // prize factor by difficulty
    Table<int, std::string> Dict_Entity_Mode;
    DataEntityClassType _DataEntityClassType = DataEntityClassType::None;
    std::array<std::array<float, ElementCount>, ElementCount> EntityClassRestrain;  // [attacker][defender]
    std::vector<std::string> List_Buff_ID;                                          // keys shown with a sign
    Table<std::string, std::string> Dict_Buff_Combit;   // two keys that meet, and what they become
    Table<std::string, std::string> Dict_Entity_NewID;  // renamed species
    Table<std::string, int> Dict_Entity_BuffMax;        // most counts of the keys that stack
    Table<GameSectionType, std::string> Dict_Game_Level;
    Table<DataEntityType, std::string> Dict_Entity_Type;
    Table<DataEntityType, std::string> Dict_Entity_Type_UI;
    Table<PlayerOrderType, int> Dict_PlayerOrderType_PP_Value;
    Table<DataEntityClassType, std::string> Dict_EntityClassType;
    Table<int, std::string> Dict_Talent_Score;
    Table<int, std::string> Dict_Skill_Level;
    DataEffectType dataEffectType = DataEffectType::Attack;
    Table<DataEffectType, std::string> Dict_Skill_Effect;
    DataSkillFlyStateType dataSkillFlyStateType = DataSkillFlyStateType::IsTrigger;
    Table<DataSkillFlyStateType, std::string> Dict_Skill_FlyState;
    DataSkillCreateType dataSkillCreateType = DataSkillCreateType::None;
    Table<DataSkillCreateType, std::string> Dict_Skill_Create;  // also the bullet templates
    Table<CombatBuffType, std::string> Dict_CombatBuffType;
    Table<LevelType, int> Dict_LevelType;  // priority on arrival at a node
    Table<DataEffectType, int> Dict_Skill_Odd_Level;
    Table<int, int> Dict_UI_Store_Buy_Number;

    // The phone
    int UIPhone_Vip_Day = 7;
    int UIPhone_Vip_MaxDay = 21;
    Table<UIPhoneType, int> UIPhone_Vip_Value;  // prices

private:
    void FillMonsterTables();
    void FillElementTables();
    void FillSkillTables();
    void FillWorldTables();
    void FillShopTables();
    void FillLottery();
    void FillDailyStore();
    void FillRewardLists();
    SaveItemPtr Egg(const std::string& species, SaveItemEntityType kind, int vCount, int price = 0) const;

    mutable std::array<const DataItem*, EntityStats.size()> UI_Egg_Item_Ind_Items{};
};
