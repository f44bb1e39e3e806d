/*
 * Init looks up the stage's trainer, enables the difficulty buttons and selects level 0. Each
 * selection stores the level in GlobalCache, marks its button and rebuilds the level text and the
 * rewards from it. OnStartGame adds the stage to that cache and loads the battle scene, so the
 * choice travels through GlobalCache and not through arguments.
 */
#include "ui/tips/UITipNPC.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "data/save/SaveItem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/SceneSystem.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Mathu.h"
#include "ui/parts/Choices.h"
#include "ui/tips/UITipAward.h"

namespace {

constexpr int Certain = 100;

const DataMap& CurrentMap() {
    return *DataSystem::GetLevel()->Map();
}

}  // namespace

void UITipNPC::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextHint", TextHint);
    bind("TextHead", TextHead);
    bind("TextLevel", TextLevel);
    bind("ImageIcon", ImageIcon);
    bind("ButtonClose", ButtonClose);
    bind("ButtonStart", ButtonStart);
    bind("ButtonSelects", ButtonSelects);
    bind("Sizes", Sizes);
    bind("Colors", Colors);
    bind("AwardOdds", AwardOdds);
}

void UITipNPC::Init(const DataMapItem& stage, const std::string& info) {
    // Kept as a pointer, so the stage has to live for as long as the tip shows it.
    node = &stage;
    Init(info, stage.Icon, stage.Name, UIFloatTFType::Center);
    trainer = CurrentMap().GetNPC(stage.ValueNPC());
    if (!trainer) {
        // The lookup has told the player. Closing waits for the opener to set its callback.
        return Delay(0, WhileShown([this] { OnClose(); }));
    }

    const int unlocked = PlayerSystem::GetUnLockNPC(CurrentMap().ID, stage.ID);
    LC::P(fmt::format("UnLockLevel= {}", unlocked));
    InitLevelButtons(unlocked);
    // Needs node and trainer set, as InitGood reads both. It also replaces a level left in the
    // cache by an earlier tip.
    OnSelectLevel(0);
    Mathu::AddButton(ButtonStart, {this, &UITipNPC::OnStartGame});
    // A stage marked IsClear has no close button until GetIsUnLockNPC holds for it.
    Mathu::SetActive(ButtonClose, !stage.IsClear || PlayerSystem::GetIsUnLockNPC(CurrentMap().ID, stage.ID));
}

void UITipNPC::Init(const std::string& str, const Sprite* Icon, const std::string& head, UIFloatTFType type) {
    Init(type);
    Mathu::AddButton(ButtonClose, {this, &UITip::OnClose});
    TextHint->SetText(LocalString::Get(str));
    TextHead->SetText(LocalString::Get(head));
    ImageIcon->SetSprite(Icon);
}

// Beating one difficulty opens the next.
void UITipNPC::InitLevelButtons(int unlocked) {
    for (int level = 0; level < std::ssize(ButtonSelects); ++level) {
        // With unlocked at 0, levels 0 and 1 can be picked; with -1, level 0 alone.
        ButtonSelects[level]->SetInteractable(level <= unlocked + 1);
        Mathu::AddButton(ButtonSelects[level], {this, [this, level] { OnSelectLevel(level); }});
    }
}

void UITipNPC::OnSelectLevel(int level) {
    // Written first, because InitGood reads the level from here.
    GlobalCache::LevelNPC = level;
    OnSetSelectState(level);
    InitGood();
}

void UITipNPC::OnSetSelectState(int level) {
    choices::Mark(ButtonSelects, level, Colors, Sizes);
}

void UITipNPC::InitGood() {
    const int difficulty = GlobalCache::LevelNPC;
    const std::vector<int> levels = trainer->Levels();
    const float strongest = levels.empty() ? 0 : static_cast<float>(levels.back());
    // Rounded up: a factor of 0.75 on a strongest level of 30 is 22.5, shown as 23.
    const int level = Mathc::CeilToInt(GlobalSystem::Data().Dict_NPC_Level[difficulty] * strongest);
    TextLevel->SetText(levels.empty() ? "" : fmt::format("Lv{}", level));

    Goods.clear();
    if (node->IsNPC() && !levels.empty()) {
        // The odds are passed on as percentages, so the money shows as 100%.
        Goods.push_back(SaveItem::New(trainer->GetMoney(difficulty))->SetOdds(Certain));
    }
    const DataGoods* loot = CurrentMap().GetGoods(node);
    // An enemy stage lists the map's loot whenever there is some, a trainer just when IsGoods is
    // set.
    if (loot && (node->IsEnemy() || (node->IsNPC() && trainer->IsGoods))) {
        Goods.insert(Goods.end(), loot->Items.begin(), loot->Items.end());
    }
    AwardOdds->Init(Goods, false);
}

void UITipNPC::OnStartGame() {
    // Set before the scene is loaded; LevelNPC already holds the chosen level.
    GlobalCache::LevelType() = node->Type;
    GlobalCache::LevelNodeCombat() = node->ID;
    SceneSystem::LoadScene(SceneSystem::BattleScene, SceneType::Combat);
    GlobalCache::Save();
}
