/*
 * Fills the lookup tables and the lists of alternative lines, which the class declares without a
 * value, while single texts get theirs at their declaration. The constructor runs four Fill
 * methods, one after another. Each assigns its own members from literals and reads nothing that
 * another one wrote, so their order is free. A table is assigned as a whole, so a new label
 * belongs inside the existing braces: a second assignment to the same table would discard the
 * first.
 */
#include "data/config/GlobalConfigString.h"

// The single texts already have their values when this body starts. A new Fill method has to be
// called here, or its tables stay empty.
GlobalConfigString::GlobalConfigString() {
    FillLists();
    FillSettingLabels();
    FillKindLabels();
    FillOutcomeTexts();
}

void GlobalConfigString::FillLists() {
    _Text_UI_Egg_Touch_Again = {"啊啊啊", "别摇了", "蛋黄要摇碎了", "好晕", "你给我等着"};
    // The two lines are not interchangeable, so their order matters: the first is for an item that
    // works only on a monster without a trait, the second for one that rerolls any trait. {0} is
    // the item.
    _Text_UI_Talent = {"是否使用 {0} 重新随机特性，该道具只能用于随机无特性哦，有概率还会随机到无特性哦。",
                       "是否使用 {0} 重新随机特性，该道具会重新随机一次特性，有概率还会随机到无特性哦。"};
    // Order matters here too: first the case of having no reroll item at all, then the case where
    // the monster already has a trait and no item held suits it.
    _Text_UI_Talent_No = {"暂无可随机特性的道具哦", "目前宠物已有特性，暂无符合条件的可随机特性的道具哦"};
    _Text_Combat_UseItem = {"吃！", "使用它！", "小心，回复状态"};
}

// Keys are choice numbers, not the amounts shown: in Dict_UI_Store_Number key 1 reads "6个", and in
// Dict_UI_Set_FPS key 2 reads "60帧". Code that needs the amount cannot use the key for it.
void GlobalConfigString::FillSettingLabels() {
    Dict_UI_Game_Speed = {{0, "暂停"}, {1, "加速"}, {2, "2倍速"}, {3, "3倍速"}, {4, "4倍速"}};
    Dict_UI_Store_Number = {{0, "1个"}, {1, "6个"}, {2, "12个"}};
    Dict_UI_Pvp_Level = {{0, "自定"}, {1, "50级"}, {2, "100级"}};
    Dict_UI_Set_Speed = {{0, "默认"}, {1, "2倍速"}, {2, "3倍速"}};
    Dict_UI_Set_FPS = {{0, "默认"}, {1, "30帧"}, {2, "60帧"}, {3, "90帧"}};
}

void GlobalConfigString::FillKindLabels() {
    Dict_UI_Egg_Vip = {{UIFormEggVipType::None, "常规服务"},
                       {UIFormEggVipType::Vip1, "银卡套餐"},
                       {UIFormEggVipType::Vip2, "金卡套餐"},
                       {UIFormEggVipType::Vip3, "黑钻套餐"}};
    Dict_UI_Egg_Type = {{DataEntityEggType::All, "全部"},        {DataEntityEggType::Mammal, "哺乳"},
                        {DataEntityEggType::Human, "类人"},      {DataEntityEggType::Plant, "植物"},
                        {DataEntityEggType::Insect, "昆虫"},     {DataEntityEggType::Elemental, "元素体"},
                        {DataEntityEggType::Machine, "机械"},    {DataEntityEggType::Bird, "鸟类"},
                        {DataEntityEggType::Crustacean, "甲壳"}, {DataEntityEggType::Reptile, "爬行"},
                        {DataEntityEggType::Fish, "鱼"},         {DataEntityEggType::Amphibian, "两栖"},
                        {DataEntityEggType::Dragon, "龙"}};
    Dict_UI_Egg_Member = {{UIFormEggMemberType::None, "普通会员"},
                          {UIFormEggMemberType::Vip, "孵蛋屋VIP"},
                          {UIFormEggMemberType::Svip, "孵蛋屋SVIP"},
                          {UIFormEggMemberType::AdSvip, "广告SVIP"}};
    Dict_UI_Entity_AttackType = {
        {DataAttackType::Physics, "物理伤害"}, {DataAttackType::Magic, "法术威力"}, {DataAttackType::Real, "真实伤害"}};
    Dict_PlayerOrderType = {{PlayerOrderType::Att, "优先进攻！"}, {PlayerOrderType::Def, "优先机动！"}};
    // Labels repeat, so a button text cannot be turned back into its LevelType: GO, Map, Pvp and
    // Secret all read "前往", Tip and Tree both "交互".
    Dict_LevelStage_Button = {
        {LevelType::Combat, "冒险"}, {LevelType::Tip, "交互"},        {LevelType::CombatMan, "对战"},
        {LevelType::Store, "购物"},  {LevelType::CureCenter, "治疗"}, {LevelType::Event, "开始接触"},
        {LevelType::GO, "前往"},     {LevelType::Map, "前往"},        {LevelType::Pvp, "前往"},
        {LevelType::Tree, "交互"},   {LevelType::Secret, "前往"},     {LevelType::Egg, "孵蛋"},
        {LevelType::Plot, "对话"},   {LevelType::End, "结束冒险"}};
    Dict_DataItemType = {{DataItemUseType::Cure, "治疗"},     {DataItemUseType::Catch, "捕捉"},
                         {DataItemUseType::Skill, "技能"},    {DataItemUseType::Strive, "果实"},
                         {DataItemUseType::Exp, "经验"},      {DataItemUseType::Entity, "妖怪蛋"},
                         {DataItemUseType::Fly, "传送石"},    {DataItemUseType::Talent, "特性"},
                         {DataItemUseType::OtherUse, "可用"}, {DataItemUseType::Other, "其他"}};
    Dict_DataTalentValueType = {{DataTalentValueType::All, "属性"},
                                {DataTalentValueType::HP, "生命"},
                                {DataTalentValueType::Att, "物攻"},
                                {DataTalentValueType::Att2, "法强"},
                                {DataTalentValueType::Def, "物抗"},
                                {DataTalentValueType::Def2, "魔抗"},
                                {DataTalentValueType::Speed, "速度"},
                                {DataTalentValueType::AttDesire, "攻击欲望"},
                                {DataTalentValueType::AttRepel, "抗性"},
                                {DataTalentValueType::None, "无"},
                                {DataTalentValueType::HPGet1, "物理吸血"},
                                {DataTalentValueType::HPGet2, "法术吸血"},
                                {DataTalentValueType::HPGetAll, "吸血"},
                                {DataTalentValueType::HitRate, "攻击散布"},
                                {DataTalentValueType::Buff, "状态变化"},
                                {DataTalentValueType::HurtHPTo, "近反伤害"},
                                {DataTalentValueType::HurtAttTo, "近反减攻"},
                                {DataTalentValueType::HurtAtt2To, "近反减特攻"},
                                {DataTalentValueType::HurtDefTo, "近反减防"},
                                {DataTalentValueType::HurtDef2To, "近反减特防"},
                                {DataTalentValueType::HurtSpeedTo, "近反减速"}};
    Dict_DataEntityEvolveType = {{DataEntityEvolveType::Item, "道具进化"},
                                 {DataEntityEvolveType::Talent, "天赋进化"},
                                 {DataEntityEvolveType::Level, "等级进化"}};
    // Egg is the only app with a name; another UIPhoneType needs its own row before its name is
    // looked up.
    _UI_Phone_App_Name = {{UIPhoneType::Egg, "孵蛋屋"}};
}

void GlobalConfigString::FillOutcomeTexts() {
    // Three outcomes below share this sentence; each row stores its own string, so the local may
    // go out of scope.
    const std::string realmEnds = "随着最终一幕的慢慢结束，秘境随之产生波动，你被传送了回来。";
    // None has an empty text of its own, so a fight without a result still finds a row.
    Dict_GameStateType_Default = {{GameStateType::None, ""},
                                  {GameStateType::Victory, "成功击败了野生妖怪！"},
                                  {GameStateType::Defeated, "在与野生妖怪的对战中失败了！"}};
    // Unlike the wild and arena tables, these lines carry {0} for the opponent and must go through
    // Format, or the player sees the braces.
    Dict_GameStateType_Man = {{GameStateType::None, ""},
                              {GameStateType::Victory, "成功击败了{0}！获得了胜利"},
                              {GameStateType::Defeated, "在与{0}！的对战中失败了！"}};
    Dict_GameStateType_Pvp = {{GameStateType::None, ""},
                              {GameStateType::Victory, "成功战胜了竞技对手！"},
                              {GameStateType::Defeated, "在与竞技对手的对战中失败了！"}};
    // All four keys describe a failed catch, and a higher key means a nearer miss: 0 and 1 ask to
    // weaken the monster first, 3 says it almost worked. A successful catch has no row.
    Dict_Catch_Info = {{0, "不行，需要降低下妖怪血量。"},
                       {1, "不行，需要降低下妖怪血量。"},
                       {2, "哎呀，失败了"},
                       {3, "可惜！差一点就成功了。"}};
    // Level limits and penalties are written into the sentences, not passed as {0}. When the
    // realm's rules change, for instance the minimum levels 15 and 30, these texts must be edited
    // by hand.
    Dict_UI_Sceret_Level = {{0,
                             "正常难度下挑战秘境，挑战失败则会获取一半的奖励哦。\n敌人会随着玩家等级变化，但最小等级不"
                             "低于15级，简单模式下，敌人会比玩家低5级以上。"},
                            {1,
                             "困难难度下挑战秘境，挑战失败只会获得随机一件一半的奖励哦，但对应的奖励会更好些。\n敌人会"
                             "随着玩家等级变化，但最小等级不低于30级"},
                            {2, "困难难度下挑战秘境，挑战失败所有奖励都会丢失哦，但对应的奖励会更好些"}};
    // None has a real sentence here, unlike in the fight tables, and End gets a row as well. Only
    // Defeated tells of lost items.
    Dict_UI_Sceret_Over = {
        {GameStateType::None, realmEnds},
        {GameStateType::Victory, realmEnds},
        {GameStateType::End, realmEnds},
        {GameStateType::Defeated, "轰隆隆…，秘境正在迅速坍塌，你被强制传送了回来。探索到的物品遗落了一些。"}};
}
