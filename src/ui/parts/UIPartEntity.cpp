/*
 * Fills a monster card from a species record or from an owned monster; `data` and `save` tell
 * which one it was given. Both ways meet in InitEntityData, which writes the shared texts, images,
 * stat bars and buttons, and each Init then adds what is its own. The list overload of Init
 * compares its neighbours with `save`, so the monster must be set before the list. Stepping
 * repeats those two calls in that order, and a release runs from OnExit to OrderEntityExit,
 * directly or after a question.
 */
#include "ui/parts/UIPartEntity.h"

#include "data/GlobalCache.h"
#include "data/Mathg.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataEntity.h"
#include "engine/widgets/Button.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/parts/Slots.h"
#include "ui/parts/UIPartImage.h"
#include "ui/parts/UIPartImageColor.h"
#include "ui/parts/UIPartSlider.h"
#include "ui/parts/UIPartText.h"
#include "ui/tips/UITipAttribute.h"

namespace {

constexpr float SpritePixels = 16;
constexpr float GradeFadeSeconds = 0.3f;
constexpr int Previous = 0, Next = 1;
// Base stats are shown at twice their stored value.
constexpr int RaceFactor = 2;

// Takes the stored value, not the doubled one of the texts: were the maximum 200, a stored 50
// would fill 0.25 of the bar while its label reads 100.
float RaceShare(int value) {
    return static_cast<float>(value) / static_cast<float>(GlobalSystem::Data().Entity_Race_Max);
}

// Takes finished strings rather than numbers, so that Lock can put its placeholder in all four
// places and keep the layout.
std::string Particulars(const std::string& stage, const std::string& weight, const std::string& volume,
                        const std::string& eggGroup) {
    const GlobalConfigString& texts = GlobalSystem::String();
    return fmt::format("{}：{}\n{}：{} kg\n{}：{} 格\n{}：{}", texts._Text_EntityInfo_Level, stage,
                       texts._Text_EntityInfo_Weight, weight, texts._Text_EntityInfo_Volume, volume,
                       texts._Text_EntityInfo_Egg, eggGroup);
}

}  // namespace

void UIPartEntity::Bind(engine::Binder& bind) {
    bind.Optional("TextName", TextName);
    bind.Optional("TextLevel", TextLevel);
    bind.Optional("TextHP", TextHP);
    bind.Optional("TextInfo", TextInfo);
    bind.Optional("TextOther", TextOther);
    bind.Optional("TextSP", TextSP);
    bind.Optional("TextSPMax", TextSPMax);
    bind.Optional("TextTalent", TextTalent);
    bind.Optional("PartEntitySlider", PartEntitySlider);
    bind.Optional("ImageIcon", ImageIcon);
    bind.Optional("ButtonLook", ButtonLook);
    bind.Optional("ButtonExit", ButtonExit);
    bind.Optional("ButtonMoves", ButtonMoves);
    bind.Optional("ImageMoves", ImageMoves);
    bind.Optional("ImageShadows", ImageShadows);
    bind("ImageSize", ImageSize);
    bind.Optional("TalentScore", TalentScore);
    bind.Optional("TalentScoreColor", TalentScoreColor);
    bind.Optional("TalentStar", TalentStar);
    bind.Optional("TalentBoss", TalentBoss);
    bind.Optional("TalentBoss2", TalentBoss2);
    bind.Optional("TalentTagButtons", TalentTagButtons);
    bind.Optional("Sliders", Sliders);
    bind.Optional("ButtonClass", ButtonClass);
    bind.Optional("PartEntityImage_Gender", PartEntityImage_Gender);
    bind.Optional("PartEntityImage_Race", PartEntityImage_Race);
    // Noted here, since a card on a hidden page may be filled before it is first shown.
    if (!ScoreState) ScoreState = TalentScoreColor && TalentScoreColor->GetNode().IsActive();
}

bool UIPartEntity::IsRare(const SaveEntity& monster) {
    // One of the three is enough, and a score equal to the threshold already counts.
    return monster.GetIndScore() >= GlobalSystem::Data().UI_Entity_Exit || monster.IsBoss() || monster.IsStar();
}

SaveEntityList UIPartEntity::Entitys() {
    return GlobalCache::Data().Entitys();
}

void UIPartEntity::Init() {
    // With `save` empty, InitMarks only hides the gender, grade, star and rank marks and then
    // returns.
    if (IsNull()) InitMarks();
    Mathu::SetActive(ButtonLook, false);
    Mathu::SetActive(ButtonExit, false);
    Mathu::SetActive(ButtonMoves, false);
    Mathu::SetActive(ButtonClass, false);
    Mathu::SetActive(PartEntityImage_Race, false);
}

void UIPartEntity::Init(const DataEntity& species) {
    // Both pointers are settled before InitEntityData, which reads `save` to decide on the marks
    // and the release button. The card keeps only the address of the species, so the record must
    // outlive its use here.
    data = &species;
    save = nullptr;
    InitEntityData(species, species.Icon);
    const int hp = species.HP() * RaceFactor;
    slots::SetText(TextLevel, species.TypeLevel());
    slots::SetText(TextHP, fmt::format("HP: {}", hp));
    if (PartEntitySlider) PartEntitySlider->Init(std::to_string(hp), RaceShare(species.HP()));
    slots::SetText(TextSP, "");
    slots::SetText(TextSPMax, "");
    Mathu::SetActive(ButtonMoves, false);
    // This has to come last, since Lock overwrites texts and the icon tint that InitEntityData has
    // just set.
    if (!PlayerSystem::GetEntityBook(species.UID())) Lock();
}

void UIPartEntity::Init(SaveEntityPtr monster, bool isRe) {
    // The monster must not be null, as it is read at once. The parameter is empty after the move,
    // so everything below goes through `save`.
    save = std::move(monster);
    data = nullptr;
    InitEntityData(save->Data(), save->Icon());
    const std::string hp = fmt::format("{} / {}", save->HPNow, save->HP());
    slots::SetText(TextLevel, fmt::format("Lv{}", save->Level));
    slots::SetText(TextHP, "HP: " + hp);
    if (PartEntitySlider) PartEntitySlider->Init(hp, save->ProgHP());
    slots::SetText(TextSP, fmt::format("{0}", save->SPNow()));
    slots::SetText(TextSPMax, std::to_string(save->SP));

    Mathu::AddButton(ButtonExit, {this, [this] { OnExit(); }});
    Mathu::AddButton(slots::At(ButtonMoves, Previous), {this, [this] { OnMove(-1); }});
    Mathu::AddButton(slots::At(ButtonMoves, Next), {this, [this] { OnMove(1); }});
    // Only hides the buttons; a following call of the list overload shows again those that lead
    // somewhere.
    if (isRe) Mathu::SetActive(ButtonMoves, false);
}

void UIPartEntity::Init(SaveEntityList List, EntityCallback call) {
    InitLook(std::move(List), std::move(call));
    for (const int side : {Previous, Next}) {
        // At an end of the list Neighbour returns the shown monster itself, and the comparison
        // below then hides that button. With the first of three monsters shown, the previous one
        // is again the first and its button goes, while the next one is the second and its button
        // stays.
        const SaveEntityPtr other = Neighbour(side == Previous ? -1 : 1);
        Mathu::SetActive(slots::At(ButtonMoves, side), other != save);
        // Shadow 0 belongs to the main icon, so the previous monster takes shadow 1 and the next
        // one shadow 2.
        if (other) InitImage(slots::At(ImageMoves, side), other->Icon(), GetImageShadow(side + 1));
    }
}

void UIPartEntity::InitLook(SaveEntityList List, EntityCallback call) {
    SaveList = std::move(List);
    CallList = std::move(call);
}

// The icon is passed apart from the species, because an owned monster is asked for its icon
// itself.
void UIPartEntity::InitEntityData(const DataEntity& species, const Sprite* icon) {
    const GlobalConfigString& texts = GlobalSystem::String();
    slots::SetText(TextName, species.Name);
    slots::SetText(TextInfo, species.Text());
    slots::SetText(TextOther,
                   Particulars(species.TypeLevel(), std::to_string(species.Weight()), std::to_string(species.Volume()),
                               texts.Dict_UI_Egg_Type.ValueOr(species.TypeEgg(), "")));
    slots::SetText(TextTalent, texts._Text_UI_Book_Talent + std::to_string(species.All() * RaceFactor));
    InitImage(ImageIcon, icon, GetImageShadow(0));
    // Takes back the dark tint that Lock may have left when this card showed an unrecorded
    // species.
    if (ImageIcon) ImageIcon->SetTint(Color::White());

    // The order must match RaceStrings, since InitRace uses one index for both the bar and its
    // label.
    const std::array stats{species.HP(), species.Att(), species.Att2(), species.Def(), species.Def2(), species.Speed()};
    for (int i = 0; i < std::ssize(stats); ++i) InitRace(i, stats[i]);
    InitClasses(species);
    InitMarks();

    for (const auto& button : TalentTagButtons) Mathu::AddButton(button, {this, &UIPartEntity::OnLookEntity});
    Mathu::AddButton(ButtonLook, {this, &UIPartEntity::OnEntityLook});
    Mathu::SetActive(ButtonLook, true);
    // A species card has no `save` at this point, so it offers no release.
    Mathu::SetActive(ButtonExit, save != nullptr);
}

void UIPartEntity::InitClasses(const DataEntity& species) {
    const std::array elements{species.TypeClass(), species.TypeClass2()};
    for (int i = 0; i < std::ssize(elements); ++i) {
        const DataEntityClassType element = elements[i];
        // The first element is shown even when it is None, the second only when there is one.
        const bool isShown = i == 0 || element != DataEntityClassType::None;
        const auto mark = slots::At(PartEntityImage_Race, i);
        const auto button = slots::At(ButtonClass, i);
        Mathu::SetActive(mark, isShown);
        Mathu::SetActive(button, isShown);
        if (mark) mark->Init(ToInt(element));
        // The element is captured by value, because the loop's variable is gone by the time the
        // button is pressed.
        Mathu::AddButton(button, {this, [element] { OnLookAttribute(element); }});
    }
}

// What only an owned monster has: gender, grade, star and rank.
void UIPartEntity::InitMarks() {
    // A species gets grade 0, and that grade hides the coloured mark below.
    const int grade = save ? save->GetIndScore() : 0;
    Mathu::SetActive(PartEntityImage_Gender, save != nullptr);
    // ScoreState keeps the mark hidden on templates that had it switched off when the card was
    // bound.
    Mathu::SetActive(TalentScoreColor, grade > 0 && ScoreState);
    Mathu::SetActive(TalentStar, save && save->IsStar());
    Mathu::SetActive(TalentBoss, save && save->IsBoss1());
    // The first rank wins: a monster that passes both tests shows only TalentBoss.
    Mathu::SetActive(TalentBoss2, save && !save->IsBoss1() && save->IsBoss2());
    if (!save) return;

    if (PartEntityImage_Gender) PartEntityImage_Gender->Init(ToInt(save->TypeGender()));
    if (TalentScore) TalentScore->Init({GlobalSystem::Data().Dict_Talent_Score[grade]});
    if (TalentScoreColor) TalentScoreColor->Init(grade, GradeFadeSeconds);
}

void UIPartEntity::InitImage(Ref<engine::Image> image, const Sprite* sprite, Ref<engine::Image> shadow) const {
    if (!image) return;
    image->SetSprite(sprite);
    const Vec2 size = Mathg::GetSpriteImageSize(sprite, ImageSize, SpritePixels);
    // A size with an empty side is not applied, so the node keeps the size it had.
    if (size.x > 0 && size.y > 0) image->GetNode().SetSize(size);
    RefreshShadowScale(shadow, size.x);
}

void UIPartEntity::RefreshShadowScale(Ref<engine::Image> shadow, float width) const {
    // The shadow shrinks with the picture: at an ImageSize of 70, a picture 35 wide gives a scale
    // of 0.5. Without a usable width or ImageSize it stays at 1, which also avoids dividing by
    // zero.
    if (shadow) shadow->GetNode().SetLocalScale(width > 0 && ImageSize > 0 ? width / ImageSize : 1);
}

Ref<engine::Image> UIPartEntity::GetImageShadow(int index) const {
    return slots::At(ImageShadows, index);
}

void UIPartEntity::InitRace(int index, int value) {
    const auto bar = slots::At(Sliders, index);
    // Index 1 with a stored value of 40 gives the AT label followed by 80.
    if (bar) bar->Init(RaceStrings[index] + std::to_string(value * RaceFactor), RaceShare(value));
}

void UIPartEntity::InitRaceLock(int index) {
    if (const auto bar = slots::At(Sliders, index)) bar->SetText(GlobalSystem::String()._Text_UI_Book_Lock);
}

// The bars keep their true lengths, as a hint.
void UIPartEntity::Lock() {
    const std::string& unknown = GlobalSystem::String()._Text_UI_Book_Lock;
    slots::SetText(TextName, unknown);
    slots::SetText(TextInfo, unknown);
    slots::SetText(TextOther, Particulars(unknown, unknown, unknown, unknown));
    if (ImageIcon) ImageIcon->SetTint(Color::Black().WithAlpha(0.3f));
    for (int i = 0; i < std::ssize(RaceStrings); ++i) InitRaceLock(i);
}

void UIPartEntity::OnEntityLook() {
    // Hands on the callback as well as the list, which OnLookEntity does not.
    OpenInfo({.List = SaveList, .CallExit = CallList});
}

void UIPartEntity::OnLookEntity() {
    OpenInfo({.List = SaveList, .Page = UIEntityInfoType::Attribute});
}

void UIPartEntity::OpenInfo(const EntityInfoOptions& options) {
    // A card that was never filled has nothing to open, and `data` could not be read below.
    if (IsNull()) return;
    // A species is shown by way of a monster that belongs to nobody.
    if (!save) save = SaveEntity::New(data->ID, SaveEntity::FirstLevel);
    // A monster made for a species stays in `save`, so opening the form again reuses it until the
    // card is refilled.
    MonsterScreens::Get().OpenInfo(save, options);
}

void UIPartEntity::OnLookAttribute(DataEntityClassType type) {
    UISystem::GetUITip<UITipAttribute>()->Init(type);
}

SaveEntityPtr UIPartEntity::Neighbour(int offset) const {
    const auto shown = std::ranges::find(SaveList, save);
    // A monster outside the list counts as its own neighbour, which hides both step buttons.
    // Returning here also keeps an empty list from the clamp below, whose upper bound would be -1.
    if (shown == SaveList.end()) return save;
    // In a list of three, a step of 1 from index 0 gives 1, and from index 2 it is held at 2.
    return SaveList[std::clamp<std::ptrdiff_t>(shown - SaveList.begin() + offset, 0, std::ssize(SaveList) - 1)];
}

void UIPartEntity::OnMove(int val) {
    const SaveEntityPtr target = Neighbour(val);
    // The order matters: this call puts the target in `save`, and the next one looks for its
    // neighbours from there.
    Init(target, true);
    // The list and the callback are passed as copies, so moving them back into the same members
    // loses nothing.
    Init(SaveList, CallList);
    CallList(target);
    AudioSystem::Play(AudioUIType::Button);
}

void UIPartEntity::OnExit(SaveEntityPtr monster, bool isRun) {
    if (IsNull() || !monster) return;
    const GlobalConfigString& texts = GlobalSystem::String();
    // The checks go from the strictest to the mildest: the player's only monster and then a locked
    // one are turned away before the question about a rare one can come up.
    if (Entitys() == SaveEntityList{monster}) {
        UISystem::Refuse(texts._Text_UI_Entity_Exit3);
    } else if (monster->IsLock) {
        UISystem::GetTip(texts._Text_UI_Entity_Exit5);
    } else if (IsRare(*monster)) {
        // The answer comes later, so the lambda holds its own copies of the monster and the flag
        // instead of reading `save`, which may show another monster by then.
        UISystem::GetTipSelect(texts._Text_UI_Entity_Exit4, {this, [=, this] { OrderEntityExit(monster, isRun); }});
    } else {
        OrderEntityExit(monster, isRun);
    }
}

void UIPartEntity::OrderEntityExit(SaveEntityPtr monster, bool isRun) {
    // The item order follows only when the removal reports success.
    if (GlobalCache::Data().RemoveEntity(monster)) PlayerSystem::OrderItemExit(1);
    // With `isRun` false, neither the sound nor the callback from OnExitAdd follows.
    if (!isRun) return;
    AudioSystem::Play(AudioUIType::Button);
    callExitAdd();
}
