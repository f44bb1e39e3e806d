/*
 * Picks the herb when the dialogue opens and keeps the pick in index, id and Number, which both
 * the display and OnUse rely on. Choose only changes these fields; the Init without arguments puts
 * them on screen. OnUse spends one herb, rolls the talent, closes the dialogue and announces the
 * result.
 */
#include "ui/tips/UITipTalent.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"

namespace {
constexpr int CommonHerb = 0, RareHerb = 1;
// Real talents are numbered from 100.
constexpr size_t NoTalentLength = 2;
}  // namespace

void UITipTalent::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextHint", TextHint);
    bind("TextHead", TextHead);
    bind("TextDD", TextDD);
    bind("ImageDD", ImageDD);
    bind("ButtonClose", ButtonClose);
    bind("ButtonStart", ButtonStart);
}

void UITipTalent::Init(const SaveEntityPtr& monster) {
    save = monster;
    Init(UIFloatTFType::Center);
    Mathu::AddButton(ButtonClose, {this, &UITip::OnClose});

    // Judged by length alone: "100" has three characters and counts as a talent, "99" does not.
    const bool hasTalent = save->Talent().size() > NoTalentLength;
    Choose(CommonHerb);
    Init();
    // With 3 common and 0 rare herbs, a monster that has a talent ends up with Number 0 and no
    // start button.
    if (Number <= 0 || hasTalent) Choose(RareHerb);

    const GlobalConfigString& texts = GlobalSystem::String();
    const bool canUse = Number > 0;
    // The offer is worded by herb, the refusal by whether the monster already has a talent.
    TextHint->SetText(canUse ? Format(texts._Text_UI_Talent.at(index), id) : texts._Text_UI_Talent_No.at(hasTalent));
    Mathu::AddButton(ButtonStart, canUse ? Action(this, &UITipTalent::OnUse) : Action());
    Mathu::SetActive(ButtonStart, canUse);
    // With neither herb, a monster without a talent is still shown the common one.
    if (canUse || hasTalent) Init();
}

void UITipTalent::Choose(int herb) {
    index = herb;
    id = herb == CommonHerb ? GlobalSystem::Data().Default_Item_Talent : GlobalSystem::Data().Default_Item_Talent2;
    Number = PlayerSystem::GetItemNumber(id);
}

void UITipTalent::Init() {
    TextDD->SetText(std::to_string(Number));
    ImageDD->SetSprite(DataSystem::GetItem(id)->Icon);
}

void UITipTalent::OnUse() {
    PlayerSystem::RemoveItem(id, 1);
    save->InitTalent2();
    const DataTalent* talent = save->TalentData();
    // Built after the roll, so it names the new talent, or gives its raw value if no record is
    // found.
    const std::string news =
        Format(GlobalSystem::String()._Text_UI_Talent_Random, save->Name(), talent ? talent->Name : save->Talent());
    OnClose();
    UISystem::GetTip(news);
    AudioSystem::Play(AudioUIType::Victory);
}
