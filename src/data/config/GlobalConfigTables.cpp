// The lookup tables of GlobalConfigData. Screens walk some of them, so the order of the rows matters.
#include "data/config/GlobalConfigData.h"

void GlobalConfigData::FillMonsterTables() {
    using enum DataEntityType;
    Entity_Init_Select = {"毛毛虫", "萝卜兔", "熊小子"};
    // Pairs an ID with the one that takes its place, so that SaveEntity::Data can move a monster
    // stored under the left name to the species of the right one.
    Dict_Entity_NewID = {{"战小D", "战小龙"}, {"机械龙D", "机械暴龙"}};
    Dict_Entity_Mode = {{0, "默认"}, {1, "默认"}, {2, "头目"}, {3, "头目"}};
    Entity_Talent_Level_Weight = {{0, 60}, {1, 200}, {2, 100}, {3, 7}, {4, 2}};
    // Differs from the table above only at levels 3 and 4. The sum of the weights rises from 369
    // to 407, so the share of level 3 goes from 7/369, about 2 percent, to 40/407, about 10
    // percent.
    Entity_Talent_Level_Weight2 = {{0, 60}, {1, 200}, {2, 100}, {3, 40}, {4, 7}};
    Dict_Talent_Score = {{0, "平凡"},   {1, "稀有的"}, {2, "天才的"}, {3, "史诗的"}, {4, "超史诗"},
                         {5, "传说的"}, {6, "唯一的"}, {7, "xx"},     {8, "xx"}};
    Dict_Entity_Value_Add = {{HP, 1.5f}, {Att, 1.0f}, {Att2, 1.0f}, {Def, 0.9f}, {Def2, 0.9f}, {Speed, 1.0f}};
    Dict_Entity_Type = {{HP, "血量"}, {Att, "物攻"}, {Att2, "魔攻"}, {Def, "物抗"}, {Def2, "魔抗"}, {Speed, "速度"}};
    // The copy comes before the three Add calls, so the extra states reach the UI table only and
    // Dict_Entity_Type keeps just the six stats.
    Dict_Entity_Type_UI = Dict_Entity_Type;
    Dict_Entity_Type_UI.Add(Lock, "冰冻");
    Dict_Entity_Type_UI.Add(Fear, "恐惧");
    Dict_Entity_Type_UI.Add(AttDesire, "暴躁");
    // One collar for each stat, in the row order of Dict_Entity_Type; keep the two in step, as
    // nothing but position links them here.
    UI_Egg_Item_Ind_Item_IDs = {"血量项圈", "物攻项圈", "魔攻项圈", "物抗项圈", "魔抗项圈", "速度项圈"};
}

// Rows and columns of the matrix both run from None to Dragon, so a new element needs a row and a
// column at the same place. The matrix is not symmetric: the Fire row holds 2 under Plant, the
// Plant row .5 under Fire, so swapping the indexes turns an advantage into a drawback.
void GlobalConfigData::FillElementTables() {
    using enum DataEntityClassType;
    // All and End have names here but no row or column in the matrix, so neither may be used to
    // index it.
    Dict_EntityClassType = {{All, "全部"},       {None, "普通"}, {Fire, "火"},   {Water, "水"},   {Plant, "草"},
                            {Wind, "风"},        {Soil, "土"},   {Rock, "岩石"}, {Metal, "机械"}, {Fight, "格斗"},
                            {Electricity, "电"}, {Bug, "虫"},    {Poison, "毒"}, {Ice, "冰"},     {Drak, "暗"},
                            {Light, "光"},       {Dragon, "龙"}, {End, "无"}};
    // clang-format off
    EntityClassRestrain = {{
        { 1,  1,  1,  1,  1,  1,  1, .5, .5,  1,  1,  1,  1, .5,  1,  1},  // None
        { 1, .5, .5,  2,  1, .5, .5,  2,  1,  1,  2,  2,  2,  2,  1, .5},  // Fire
        { 1,  2, .5, .5,  1,  2,  2,  2,  1, .5,  1,  1,  1,  1,  1, .5},  // Water
        { 1, .5,  2,  1,  1,  2,  2, .5,  1,  1, .5, .5, .5,  1,  1, .5},  // Plant
        { 1,  1,  1,  1,  1,  2, .5, .5,  2, .5,  2,  1, .5,  1,  1, .5},  // Wind
        { 1,  2, .5, .5, .5,  2,  1, .5, .5,  2,  1,  1,  1,  1,  1, .5},  // Soil
        { 1,  2, .5, .5,  2,  1,  1, .5, .5,  2,  1,  1,  1,  1,  1,  1},  // Rock
        { 1, .5, .5,  1,  1,  2,  2, .5,  1, .5,  1,  1,  2, .5,  1,  1},  // Metal
        { 2,  1,  1,  1, .5,  2,  2,  2,  1,  1, .5, .5,  2, .5, .5,  1},  // Fight
        { 1,  1,  2,  1,  2, .5, .5,  2, .5, .5,  1,  1,  1,  1,  1,  1},  // Electricity
        { 1, .5,  1,  2, .5,  1,  1, .5,  2,  1,  1, .5,  1,  1, .5,  1},  // Bug
        { 1, .5,  1,  2,  1,  1,  1,  2,  2,  1,  2,  1,  1,  1, .5,  1},  // Poison
        { 1, .5,  1,  2,  2,  1,  1, .5, .5,  1,  1,  1,  1,  1,  1,  2},  // Ice
        { 2, .5,  1,  1,  1,  1,  1,  1,  2,  1,  1,  1,  1, .5, .5,  1},  // Drak
        { 1,  1,  1, .5,  1,  1,  1,  1,  2,  1,  1,  1,  1,  2,  1,  1},  // Light
        { 1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  2},  // Dragon
    }};
    // clang-format on
}

void GlobalConfigData::FillSkillTables() {
    using Effect = DataEffectType;
    using Fly = DataSkillFlyStateType;
    using Create = DataSkillCreateType;
    Dict_Skill_Level = {{0, "无"}, {1, "一阶"}, {2, "二阶"}, {3, "三阶"}};
    Dict_Skill_Effect = {{Effect::Attack, "飞行物"}, {Effect::Buff, "增益"},       {Effect::Cure, "治疗"},
                         {Effect::MoveTo, "近战"},   {Effect::MoveUp, "近战穿插"}, {Effect::MoveBack, "近战后退"}};
    Dict_Skill_FlyState = {{Fly::IsTrigger, "子弹"},
                           {Fly::NoTrigger, "炮击"},
                           {Fly::TriggerNoDie, "穿透式"},
                           {Fly::TriggerNoDieAndCreate, "穿透散射式"}};
    Dict_Skill_Create = {{Create::None, "默认"},           {Create::Forward, "子弹"},
                         {Create::Parabola, "子弹抛物线"}, {Create::Diffusion, "子弹弹幕"},
                         {Create::UpDowon, "子弹流星"},    {Create::Point, "目标点"}};
    Dict_Skill_Odd_Level = {{Effect::Attack, 1},   {Effect::Buff, 3},   {Effect::Cure, 5},
                            {Effect::MoveBack, 1}, {Effect::MoveTo, 1}, {Effect::MoveUp, 1}};
    Dict_PlayerOrderType_PP_Value = {{PlayerOrderType::Att, 40}, {PlayerOrderType::Def, 40}};

    // CombatBuff treats the three kinds differently: Add changes a stat and Class lends an
    // element, both running down in VSMove, while Cure acts and runs down in OrderThink.
    Dict_CombatBuffType = {
        {CombatBuffType::Add, "增益"}, {CombatBuffType::Cure, "状态"}, {CombatBuffType::Class, "属性变化"}};
    List_Buff_ID = {"攻击", "防御", "法强", "魔抗", "速度"};
    // CombatBuff::Combine looks up the new buff's key followed by the active one's, so a reaction
    // needs a row for each order. Igniting a wet monster finds the first row, wetting a burning
    // one the second.
    Dict_Buff_Combit = {{"点燃淋湿", "Cure=HP=蒸汽=0.06=1=3=1"}, {"淋湿点燃", "Cure=HP=蒸汽=0.06=1=3=1"}};
    Dict_Entity_BuffMax = {{"普通", 8}, {"点燃", 16}, {"淋湿", 16}, {"中毒", 16}, {"剧毒", 16}, {"冰冻", 8},
                           {"恐惧", 8}, {"蒸汽", 16}, {"流血", 16}, {"麻痹", 8},  {"眩晕", 8}};
}

void GlobalConfigData::FillWorldTables() {
    using enum LevelType;
    Dict_Game_Level = {{GameSectionType::Land, "嗒嗒大陆"}};
    Dict_LevelType = {{Combat, 1}, {Tip, 1}, {CombatMan, 5}, {Store, 1}, {CureCenter, 1}, {Event, 3}, {GO, 1},
                      {Map, 1},    {IF, 9},  {Tree, 1},      {Pvp, 1},   {Secret, 1},     {Egg, 1},   {Plot, 1}};
    Dict_NPC_Level = {{0, 1.0f}, {1, 1.2f}, {2, 1.5f}, {3, 2.0f}};
    Dict_NPC_Level_Good = {{0, 1.0f}, {1, 1.5f}, {2, 2.0f}, {3, 3.0f}};
    Dict_NPC_Item_Cure = {{0, "治疗瓶"}, {1, "大治疗瓶"}, {2, "超大治疗瓶"}, {3, "痊愈包"}};
    Entity_Level_Secret_Min = {{0, 15}, {1, 30}, {2, 50}};
    Entity_Level_Secret_Easy = {{0, 5}, {1, 0}, {2, 0}};
    // Each number from 0 to 10 has its own row even where the item repeats, as the table matches
    // keys and not ranges; 11 has no row.
    Dict_Item_Exit = {{0, "橙嗒果"}, {1, "橙嗒果"}, {2, "紫嗒果"}, {3, "紫嗒果"}, {4, "西瓜果"}, {5, "西瓜果"},
                      {6, "西瓜果"}, {7, "西瓜果"}, {8, "西瓜果"}, {9, "西瓜果"}, {10, "西瓜果"}};
}

void GlobalConfigData::FillShopTables() {
    using Kind = SaveItemEntityType;
    using Service = UIFormEggVipType;
    using Member = UIFormEggMemberType;
    Dict_UI_Store_Buy_Number = {{0, 1}, {1, 6}, {2, 12}, {3, 32}};
    Dict_Item_Entity_ID = {{Kind::Default, "妖怪蛋"},
                           {Kind::Random, "未知妖怪蛋"},
                           {Kind::Star, "闪光妖怪蛋"},
                           {Kind::Boss, "头目妖怪蛋"},
                           {Kind::Boss2, "王者妖怪蛋"}};
    UI_Egg_Vip_Value = {{Service::None, 600}, {Service::Vip1, 2000}, {Service::Vip2, 6000}, {Service::Vip3, 12000}};
    UI_Egg_Vip_Time_Hour = {{Service::None, 144}, {Service::Vip1, 120}, {Service::Vip2, 72}, {Service::Vip3, 24}};
    // AdSvip costs 0 like None, yet lasts 7 days and has the most slots, so a price of 0 does not
    // mean that there is no membership.
    UI_Egg_Member_Value = {{Member::None, 0}, {Member::Vip, 8800}, {Member::Svip, 18800}, {Member::AdSvip, 0}};
    UI_Egg_Member_Day = {{Member::None, 0}, {Member::Vip, 7}, {Member::Svip, 7}, {Member::AdSvip, 7}};
    UI_Egg_Member_Slot = {{Member::None, 2}, {Member::Vip, 3}, {Member::Svip, 4}, {Member::AdSvip, 5}};
    // The percentage still to be paid, not the part taken off, as 100 for None shows: at 85 a
    // price of 2000 becomes 1700.
    UI_Egg_Member_Discount = {{Member::None, 100}, {Member::Vip, 90}, {Member::Svip, 85}, {Member::AdSvip, 80}};
    UIPhone_Vip_Value = {{UIPhoneType::Egg, 2000}};
}
