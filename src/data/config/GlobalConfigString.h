// Every text that the player reads and that belongs neither to a record nor to a screen's layout.
// Read them through GlobalSystem::String(), and fill in {0}, {1} ... with Format.
#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Table.h"
#include "data/records/Columns.h"

// Texts are public members held by value. The numbers in braces are a contract with the callers:
// they may be moved within a sentence, but renumbering them puts the wrong value in the wrong
// place. A table or list declared here also needs its rows in one of the Fill methods.
class GlobalConfigString {
public:
    // Takes no arguments and reads no other configuration, so an object can be built before the
    // records are loaded.
    GlobalConfigString();

    // General, store, cure and item texts
    std::string _Text_Gold_Name = "嗒嗒币";
    std::string _Text_Error_Data_NoFind_ID = "cs";
    std::string _Text_Game_Speed = "正常";
    std::string _Text_Game_Speed_Up = "加速";
    std::string _Text_Item_Type = "类型";
    std::string _Text_EntityInfo_Level = "阶段";
    std::string _Text_EntityInfo_Weight = "重量";
    std::string _Text_EntityInfo_Volume = "体积";
    std::string _Text_EntityInfo_Egg = "蛋组";
    // {0} is the number of stones left: 5 gives "留影石 (剩5个)". The item's name is fixed text, so
    // renaming the item means editing this line too.
    std::string _Text_Entity_StudySkilled = "留影石 (剩{0}个)";
    std::string _Text_Store_Number = "库存";
    std::string _Text_Store_Number_End = "已售罄";
    std::string _Text_Store_Refresh = "{0} 刷新";
    std::string _Text_UI_Cure = "<< 点击任意妖怪，进行全体治疗";
    std::string _Text_UI_Cure2 = "<< 点击选择妖怪使用道具";
    std::string _Text_UI_Cure3 = "<< 点击使用 {0} x{1}";
    std::string _Text_UI_Cure_Exit = "{0} 已用尽！";
    std::string _Text_UI_Item_Cure = "当前妖怪的状态非常健康，无需使用该道具哦";
    std::string _Text_UI_Item_Talent = "无法对该妖怪使用这个道具哦";
    // Argument order is item, monster, new trait.
    std::string _Text_UI_Item_Talent2 = "在使用 {0} 后，妖怪 {1} 发生了变化哦，特性变成了 {2}！";
    std::string _Text_UI_Item_Talent3 = "该妖怪的特性无需进行修改哦";
    // Three separate limits on effort values: a single value at its cap, the sum at its cap, and,
    // for removal, nothing left to take away.
    std::string _Text_UI_Item_Strive = "该妖怪努力值已经到达上限了哦";
    std::string _Text_UI_Item_Strive_Sum = "该妖怪努力值总和已经到达上限了哦";
    std::string _Text_UI_Item_Strive_Remove = "该妖怪努力值已经不能再减少了哦";
    std::string _Text_UI_Item_Exp = "该妖怪等级已经到达上限了哦";
    std::string _Text_UI_Item_Fly = "是否使用{0}，{1}";
    // Reports a loss that has already happened: the hatched monster ran off because the storage
    // was full. _Text_UI_Egg_Get_Full instead refuses the claim.
    std::string _Text_UI_Bag_EntityMax = "仓库满了哦，开蛋出来的小妖怪跑了呢，快去仓库看看呀！";

    // Skills, release, map, equipment, trees, box, book, leaving battle and evolution
    std::string _Text_Skill_Study_Button1 = "替换";
    std::string _Text_Skill_Study_Button2 = "学习";
    std::string _Text_UI_Entity_Exit = "是否放生这个妖怪？";
    std::string _Text_UI_Entity_Exit2 = "放生";
    // Of the release messages, this one and the one for a locked monster refuse outright; the one
    // for a rare monster only asks for a second confirmation.
    std::string _Text_UI_Entity_Exit3 = "不能放生，这是最后一只精灵了！";
    std::string _Text_UI_Entity_Exit4 = "这是一只非常难得精灵哦，需要重新确认是否放生?";
    std::string _Text_UI_Entity_Exit5 = "该妖怪已经锁定，不能放生，请前往仓库解锁后放生。";
    std::string _Text_UI_Set_Home = "已设置玩家坐标为初始位置。";
    std::string _Text_UI_Map_Node_Combat = "野生妖精袭击了你！";
    std::string _Text_UI_Map_Node_Combat2 = "战斗";
    std::string _Text_UI_Map_Node_Combat3 = "袭击！";
    std::string _Text_UI_Map_Node_Combat4 = "决斗";
    std::string _Text_UI_Map_Node_Combat5 = "对战！";
    std::string _Text_UI_Map_Node_Combat6 = "好的";
    std::string _Text_UI_Map_Task = "该区域已无主线任务，请探索新的地区！";
    std::string _Text_UI_Item_Equip0 = "该类型道具无法装备！";
    std::string _Text_UI_Item_Equip1 = "该道具已经装备了！";
    // The unit is part of the text, so pass a bare number of days.
    std::string _Text_UI_Tree_Time = "目前还不能交互哦！还需要等待 {0} 天。";
    std::string _Text_UI_Tree_No = "是空的哦！";
    std::string _Text_UI_Item_Exit = "是否丢弃该道具？";
    // Meant for one or more selected monsters; an empty selection has its own text below.
    std::string _Text_UI_PCBox_Exit = "当前选中了 {0} 个妖怪，是否放生？";
    std::string _Text_UI_PCBox_Exit_Null = "没有选择任何妖怪";
    std::string _Text_UI_Book_Lock = "???";
    std::string _Text_UI_Book_Talent = "种族值：";
    std::string _Text_UI_Combat_Exit = "没有躲避喷雾无法脱离。";
    std::string _Text_UI_Combat_Exit2 = "逃脱喷雾 臭臭的，逃脱了妖怪的围攻。";
    // {0} is the missing item here and the missing talent in the next text, matching the Item and
    // Talent ways of evolving.
    std::string _Text_UI_Evolve1 = "未持有{0} 道具哦";
    std::string _Text_UI_Evolve2 = "该宠物没有{0} 天赋哦";

    // Breeding
    std::string _Text_UI_Egg_Random = "随机";
    std::string _Text_UI_Egg_Select = "选择";
    std::string _Text_UI_Egg_Change = "切换";
    std::string _Text_UI_Egg_Father = "父方";
    std::string _Text_UI_Egg_Mother = "母方";
    std::string _Text_UI_Egg_Gender_Man = "雄性";
    std::string _Text_UI_Egg_Gender_Woman = "雌性";
    std::string _Text_UI_Egg_Ind_Item = "{0}（{1}）";
    std::string _Text_UI_Egg_TalentMain_Random = "随机特性";
    std::string _Text_UI_Egg_TalentMain_Lock = "锁定父方特性:{0}";
    std::string _Text_UI_Egg_Player_Todo = "暂无";
    // Passes its argument through unchanged, so 1200 reads "1200"; the final price below adds its
    // label in front.
    std::string _Text_UI_Egg_DD = "{0}";
    std::string _Text_UI_Egg_DD_Final = "成交：{0}";
    std::string _Text_UI_Egg_Time = "{0}";
    // For a remaining time under one day. From a day upwards the next text applies, and the caller
    // has to split the total first: 30 hours are {0} = 1 and {1} = 6, giving "1天6时".
    std::string _Text_UI_Egg_Time_Hour = "{0}时";
    std::string _Text_UI_Egg_Time_DayHour = "{0}天{1}时";
    // {0} is what gets locked and {1} the item it costs. The item is spent when hatching is
    // started, not when it is chosen here.
    std::string _Text_UI_Egg_Item_Select = "锁定 {0} 需要 {1}，点击孵蛋时消耗。请选择使用方式。";
    // Here {0} is the item and {1} the number an advertisement gives, so the arguments of the
    // previous text cannot be reused as they are.
    std::string _Text_UI_Egg_Item_Select_No = "没有 {0}，可以看广告获得 {1} 个，点击孵蛋时再消耗。";
    std::string _Text_UI_Egg_Item_Button = "使用道具";
    std::string _Text_UI_Egg_AD_Button = "看广告";
    // Reversed against _Text_UI_Egg_Item_Select: the item comes first, then what was to be locked.
    std::string _Text_UI_Egg_Item_NoEnough = "{0}不足，无法锁定 {1}。";
    std::string _Text_UI_Egg_AD_Item_Get = "获得 {0} x{1}";
    std::string _Text_UI_Egg_AD_No = "广告系统暂未接入。";
    // Each condition on the parents has its own message: both chosen, not the same monster, a male
    // father with a female mother, and a shared egg group.
    std::string _Text_UI_Egg_Parent_No = "请选择父母妖怪。";
    std::string _Text_UI_Egg_Parent_Same = "父母不能选择同一只妖怪。";
    std::string _Text_UI_Egg_Parent_Gender_No = "父方需要雄性，母方需要雌性。";
    std::string _Text_UI_Egg_Parent_Egg_No = "父母妖怪必须属于同一蛋组。";
    // Breeding uses up the parents, so this guards against emptying the bag.
    std::string _Text_UI_Egg_Bag_Min = "背包至少需要保留一只妖怪。";
    std::string _Text_UI_Egg_Slot_Busy = "该坑位已有孵蛋。";
    // For parents that changed between being selected and the start of hatching; the player has to
    // choose again.
    std::string _Text_UI_Egg_Parent_Change = "父母妖怪数据已变化，请重新选择。";
    std::string _Text_UI_Egg_Parent_Consume_Fail = "父母妖怪消耗失败，请重新选择。";
    std::string _Text_UI_Egg_Child_No = "孵蛋生成失败。";
    // A flat refusal for lack of coins, whereas the next text offers an advertisement instead of
    // the payment.
    std::string _Text_UI_Egg_DD_No = "嗒嗒币不足，无法孵蛋。";
    std::string _Text_UI_Egg_DD_AD_Select = "嗒嗒币不足，是否看广告孵蛋？";
    std::string _Text_UI_Egg_Success = "已放入孵蛋屋。";

    // Egg house: slots, touching, memberships and store
    Table<UIFormEggVipType, std::string> Dict_UI_Egg_Vip;
    Table<DataEntityEggType, std::string> Dict_UI_Egg_Type;
    std::string _Text_UI_Egg_Slot_Free = "空闲";
    std::string _Text_UI_Egg_Slot_Lock = "未解锁";
    std::string _Text_UI_Egg_Slot_Egg = "妖怪蛋";
    std::string _Text_UI_Egg_Slot_Ready = "孵化完成";
    std::string _Text_UI_Egg_Slot_Get = "领取";
    std::string _Text_UI_Egg_Slot_Cancel = "取消";
    std::string _Text_UI_Egg_Get_Full = "背包和仓库已满，无法领取。";
    // Cancelling gives back neither parents, fee nor items, which is why it is confirmed first.
    std::string _Text_UI_Egg_Cancel_Select = "是否取消孵蛋？取消后不会返还父母、费用和道具。";
    std::string _Text_UI_Egg_Cancel_Success = "已取消孵蛋。";
    // {0} is the number of hours taken off. An egg can be touched once a day; the following texts
    // answer further attempts.
    std::string _Text_UI_Egg_Touch_Success = "摸了摸妖怪蛋，孵化时间减少{0}时。";
    std::string _Text_UI_Egg_Touch_Today = "今天已经摸过这个蛋了。";
    std::vector<std::string> _Text_UI_Egg_Touch_Again;
    // Same split as _Text_UI_Egg_Time_Hour: hours alone below one day, otherwise days and the
    // hours left over.
    std::string _Text_UI_Egg_Slot_Left_Hour = "剩余时间：{0}时";
    std::string _Text_UI_Egg_Slot_Left_DayHour = "剩余时间：{0}天{1}时";
    // The percent sign is in the text, so {1} is a whole percentage such as 20, not 0.2. A package
    // without a time limit uses the next text, which has no {2}.
    std::string _Text_UI_Egg_Member_Info = "孵蛋坑位：{0}个\n套餐优惠：{1}%\n时间：{2}天";
    std::string _Text_UI_Egg_Member_Info_Free = "孵蛋坑位：{0}个\n套餐优惠：{1}%";
    // Starts with a line break so that it can be appended directly to one of the two info texts
    // above.
    std::string _Text_UI_Egg_Member_Left = "\n剩余：{0}";
    std::string _Text_UI_Egg_Member_Buy = "购买";
    std::string _Text_UI_Egg_Member_AD = "看广告";
    std::string _Text_UI_Egg_Member_Renew = "续期";
    std::string _Text_UI_Egg_Member_Owned = "已拥有";
    std::string _Text_UI_Egg_Member_Using = "权益中";
    // This and the next two stand where a number would otherwise be shown: a price of nothing, a
    // price paid by watching, and a time without end.
    std::string _Text_UI_Egg_Member_Free_Value = "免费";
    std::string _Text_UI_Egg_Member_AD_Value = "看广告";
    std::string _Text_UI_Egg_Member_Time_Long = "永久";
    std::string _Text_UI_Egg_Member_DD_No = "嗒嗒币不足，无法开通{0}。";
    std::string _Text_UI_Egg_Member_DD_AD_Select = "嗒嗒币不足，是否看广告开通{0}？";
    std::string _Text_UI_Egg_Member_Success = "{0}已开通。";
    // The remaining time comes second here, so slots and discount are {2} and {3}, not {0} and {1}
    // as in _Text_UI_Egg_Member_Info.
    std::string _Text_UI_Egg_Member_Now = "{0}\n剩余：{1}\n孵蛋坑位：{2}个\n套餐优惠：{3}%";
    std::string _Text_UI_Egg_Store_Name = "孵蛋屋商店";
    std::string _Text_UI_Egg_Store_Empty = "孵蛋屋商店暂无商品。";
    Table<UIFormEggMemberType, std::string> Dict_UI_Egg_Member;

    // Talent reroll, battle, arena, evolution, events and advertisements
    std::vector<std::string> _Text_UI_Talent;
    std::vector<std::string> _Text_UI_Talent_No;
    // {0} is the monster and {1} the trait it received.
    std::string _Text_UI_Talent_Random =
        "伙伴 {0} 重新领悟了下天赋，顿时茅塞顿开，似乎想到了什么！领悟到了 {1} 特性天赋";
    std::string _Text_Combat_State1 = "战斗胜利！";
    std::string _Text_Combat_State2 = "战斗失败！";
    std::string _Text_Combat_StateGet1 = "获取到了奖励！";
    std::string _Text_Combat_StateGet2 = "未找到奖励！";
    // Only the bag is full, so the catch still succeeds and goes to storage;
    // _Text_Combat_Catch_Full covers the case where both are full.
    std::string _Text_Combat_Catch_Max = "背包满了，妖怪将会被送往仓库!";
    std::string _Text_Combat_Exit_Over = "无法在与训练家的对战中撤退!";
    std::string _Text_Combat_Multiple1 = "遭遇大群妖怪袭击!";
    std::string _Text_Combat_Multiple2 = "遭遇可怕妖怪袭击!";
    std::string _Text_Combat_Entity_Boss = "遭遇到妖怪头目!";
    std::string _Text_Combat_Entity_Star = "那只妖怪的很特殊哦!";
    std::string _Text_Combat_Catch1 = "那是别人的妖怪!";
    std::string _Text_Combat_Catch2 = "没有合适的妖怪!";
    std::string _Text_Combat_Catch3 = "这只秘境妖怪似乎只是往日的回影!";
    std::string _Text_Combat_Catch_Full = "背包和仓库都满了，装不下新的妖怪!";
    std::string _Text_Combat_Exit = "确认离开战斗么？";
    std::string _Text_Pvp_Start_NoA = "队伍A没有配置妖怪";
    std::string _Text_Pvp_Start_NoB = "队伍B没有配置妖怪";
    // The spaces at both ends are needed: the text is a joint to be placed between two names and
    // has no placeholders.
    std::string _Text_Evolve_Info = " 成功进化成 ";
    std::string _Text_Evolve_Text = "妖怪发生了异动，似乎在积蓄更强大的力量！";
    std::string _Text_Evolve_Button1 = "进化";
    std::string _Text_Evolve_Button2 = "等等";
    std::string _Text_Active_GoldNo = "嗒嗒币不够哦。";
    std::string _Text_Active_GoldNo2 = "{0}不够哦。";
    std::string _Text_Active_Day = "今天已经领取奖励了哦。";
    std::string _Text_Active_Play = "暂无介绍。";
    // Ends in a colon and has no {0}, so the number is appended after it; _Text_Active_Play_BD
    // works the same way.
    std::string _Text_Active_Play_DD = "灵力碎片：";
    std::string _Text_Active_Play_DD2 = "拥有的灵力碎片不足！请击败更多妖怪获取灵力碎片哦。";
    std::string _Text_Active_Play_BD = "保底次数：";
    std::string _Text_Active_Game1 = "谢谢OvO";
    std::string _Text_Active_Game2 = "太感谢了！- 3 -";
    std::string _Text_Active_Entity1 = "未解锁";
    std::string _Text_Active_Entity2 = "研发";
    std::string _Text_Active_Entity3 = "已研发";
    std::string _Text_AD_PlayNo = "伙伴还未上场哦，不能这样操作。";
    std::string _Text_AD_PlayNo2 = "还没有奖励哦，不能这样操作。";
    std::string _Text_AD_Button_No = "该技能为看视频跳关用的哦，是否看视频？";
    std::string _Text_AD_Entity_No = "这位伙伴的个体值已经最高了，没有办法提升了哦";
    std::string _Text_AD_Entity_No2 = "这位伙伴的努力值已经最低了，没有办法清除了哦";
    // {0} is the number of changes still left for this monster.
    std::string _Text_AD_Entity_No3 = "每位伙伴的潜力都有修改个体值的机会，剩余修改次数：{0} \n是否看视频进行修改哦？";
    std::string _Text_AD_Entity_No4 = "这位伙伴的潜力已经到达上限了哦";
    std::string _Text_AD_Entity_Clear = "是否看视频清除努力值？使用果实清除要在背包使用哦。";
    std::string _Text_AD_Entity_Study1 = "已经没有留影石哦，是否看广告回忆改技能！";
    std::string _Text_AD_Entity_Study2 = "是否看一个小视频增加3个留影石，用来调整技能哦？";

    // Labels by setting and by kind
    Table<int, std::string> Dict_UI_Game_Speed;
    Table<int, std::string> Dict_UI_Store_Number;
    Table<int, std::string> Dict_UI_Pvp_Level;
    Table<DataAttackType, std::string> Dict_UI_Entity_AttackType;
    // Numbered differently from Dict_UI_Game_Speed: "2倍速" is key 1 here but key 2 there, so a key
    // from one table gives a wrong label in the other.
    Table<int, std::string> Dict_UI_Set_Speed;
    Table<int, std::string> Dict_UI_Set_FPS;
    // The three result tables share their keys and differ by opponent: wild monster, trainer,
    // arena. Only the trainer's needs Format.
    Table<GameStateType, std::string> Dict_GameStateType_Default;
    Table<GameStateType, std::string> Dict_GameStateType_Man;
    Table<GameStateType, std::string> Dict_GameStateType_Pvp;
    std::vector<std::string> _Text_Combat_UseItem;
    // The one member that is a value and not text: an order that starts as Att and, used as a key
    // into Dict_PlayerOrderType, gives "优先进攻！".
    PlayerOrderType _PlayerOrderType = PlayerOrderType::Att;
    Table<PlayerOrderType, std::string> Dict_PlayerOrderType;
    Table<int, std::string> Dict_Catch_Info;
    Table<LevelType, std::string> Dict_LevelStage_Button;
    Table<DataItemUseType, std::string> Dict_DataItemType;
    Table<DataTalentValueType, std::string> Dict_DataTalentValueType;
    Table<DataEntityEvolveType, std::string> Dict_DataEntityEvolveType;
    Table<UIPhoneType, std::string> _UI_Phone_App_Name;

    // Phone
    std::string _UI_Phone_App_NoVip = "{0}尚未订阅，点击前往订阅界面";
    std::string _UI_Phone_Egg_NoReached = "未到达";
    // Arguments are eggs still hatching, eggs finished, and the membership label.
    std::string _UI_Phone_Egg_State = "状态：{0}个在孵，{1}个完成\n会员：{2}";
    std::string _UI_Phone_Egg_Empty = "空位";
    std::string _UI_Phone_Egg_Name = "{0}妖怪蛋";
    // {0} is the currency that falls short and {1} the number of days the advertisement grants.
    std::string _UI_Phone_Vip_AD_Select = "{0}不足，是否观看广告订阅{1}天？";
    std::string _UI_Phone_Vip_AD_Button = "观看广告";
    std::string _UI_Phone_Vip_Subscribe = "订阅";
    std::string _UI_Phone_Vip_Renew = "续订";
    std::string _UI_Phone_Vip_State_No = "状态：未订阅";
    // Expects the time already split into days and leftover hours: 50 hours are 2 and 2. Below one
    // day the next text is used.
    std::string _UI_Phone_Vip_State_DayHour = "状态：启用\n剩余：{0}天{1}小时";
    std::string _UI_Phone_Vip_State_Hour = "状态：启用\n剩余：{0}小时";

    // Secret realm
    std::string _Text_UI_Sceret = "消耗 {0} {1}挑战";
    std::string _Text_UI_Sceret_No = "{0}不足，无法激活秘境,是否看视频进入秘境（在对应的地图商店会有晶石售卖哦。）";
    std::string _Text_UI_Sceret_Good_No = "还未积攒奖励哦";
    std::string _Text_UI_Sceret_Info_Prog = "秘境进度({0}/{1})";
    std::string _Text_UI_Sceret_Title = "{0}(第{1}层)";
    std::string _Text_UI_Sceret_Over = "是否结束秘境探索？";
    // Warns that giving up in hard mode halves the rewards; the plain question above mentions no
    // penalty.
    std::string _Text_UI_Sceret_Over2 = "是否结束秘境探索？困难模式下，主动放弃，秘境奖励会扣减一半哦";
    std::string _Text_UI_Sceret_Over_NoGoods = "在慌乱中，搜集到的物品遗失了";
    // In all four log lines {0} is the floor. {1} exists only here, for the monsters met, and in
    // the fork line, for the path taken.
    std::string _Text_UI_Sceret_Record_Combat = "第{0}层，我遇到了{1}，它们挡住了前进的道路。";
    std::string _Text_UI_Sceret_Record_Cure = "第{0}层，我和伙伴们在治疗中心修整，恢复状态后重新出发。";
    std::string _Text_UI_Sceret_Record_Bag = "第{0}层，我们遇到一处营地，修整后伙伴们都很开心。";
    std::string _Text_UI_Sceret_Record_Add = "第{0}层遇到分叉口，我走入了{1}，妖怪似乎更加凶猛了。";
    // Keyed by difficulty from 0 to 2.
    Table<int, std::string> Dict_UI_Sceret_Level;
    Table<GameStateType, std::string> Dict_UI_Sceret_Over;

private:
    // These only assign literals, so running one again would restore the same contents and undo
    // changes made to its tables since.
    void FillLists();
    void FillSettingLabels();
    void FillKindLabels();
    void FillOutcomeTexts();
};
