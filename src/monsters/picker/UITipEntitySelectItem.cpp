/*
 * Fills one pooled cell and passes its taps to the picker. Init first stores the slot and both
 * flags and only then paints, because the helpers read those fields instead of taking them as
 * arguments. Both paths through Init reset what an earlier slot left behind: a monster sets its
 * pictures, an empty slot goes through RecycleInfo.
 */
#include "monsters/picker/UITipEntitySelectItem.h"

#include "data/monster/SaveEntity.h"
#include "data/save/SaveSlots.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/picker/UITipEntitySelect.h"
#include "ui/parts/Slots.h"

namespace {
constexpr Color ExcludedGround{0.45f, 0.45f, 0.45f, 1};
constexpr Color ExcludedPicture = ExcludedGround.WithAlpha(0.65f);
}  // namespace

void UITipEntitySelectItem::Bind(engine::Binder& bind) {
    bind("ImageIcon", ImageIcon);
    bind.Optional("ImageBack", ImageBack);
    bind("ImageLevel", ImageLevel);
    bind("ImageBoss", ImageBoss);
    bind.Optional("ImageGen", ImageGen);
    bind.Optional("Button", Button);
    bind("TFTip", TFTip);
    bind("TextTip", TextTip);
    bind("Colors", Colors);
    bind("ColorLevel", ColorLevel);
    bind("SpriteGens", SpriteGens);
}

SaveEntityPtr UITipEntitySelectItem::Save() const {
    // A null slot, as Recycle passes, and a slot that reports IsNull give the same answer, so Init
    // treats both as empty.
    return Data && !Data->IsNull() ? Data->Save : nullptr;
}

void UITipEntitySelectItem::Init(Ref<UITipEntitySelect> picker, SaveEntityBoxItemPtr slot, bool selectable,
                                 bool excluded, const std::string& tip) {
    control = picker;
    Data = std::move(slot);
    canSelect = selectable;
    isFiltered = excluded;
    InitButton();
    InitTip(tip);
    SetSelect(false);

    const SaveEntityPtr monster = Save();
    // This comes after InitTip on purpose: RecycleInfo blanks the tip again, so an empty slot
    // shows no reason even if one was passed.
    if (!monster) return RecycleInfo();
    ShowPicture(ImageIcon, monster->Icon());
    Mathu::SetActive(ImageLevel, true);
    ImageLevel->SetTint(screens::ColorAt(ColorLevel, monster->GetIndScore()));
    Mathu::SetActive(ImageBoss, monster->IsBoss());
    InitGender(*monster);
}

void UITipEntitySelectItem::InitButton() {
    if (!Button) Button = GetNode().Get<engine::Button>();
    Button->SetInteractable(canSelect);
    Mathu::AddButton(Button, canSelect ? Action{this, &UITipEntitySelectItem::OnClick} : Action{});
}

void UITipEntitySelectItem::InitTip(const std::string& tip) {
    TFTip->SetActive(!tip.empty());
    TextTip->SetText(tip);
}

void UITipEntitySelectItem::InitGender(SaveEntity& save) {
    // Being unsigned, a negative value would become huge and fail the range test too. With two
    // sprites, 0 and 1 show a picture and 2 hides it.
    const size_t gender = ToInt(save.TypeGender());
    ShowPicture(ImageGen, gender < SpriteGens.size() ? SpriteGens[gender] : nullptr);
}

// Without a sprite it is hidden.
void UITipEntitySelectItem::ShowPicture(const Ref<engine::Image>& image, const Sprite* sprite) const {
    // ImageGen is bound as optional, so a cell without it passes null here.
    if (!image) return;
    Mathu::SetActive(image, sprite != nullptr);
    image->SetSprite(sprite);
    // The missing sprite is tested first, then exclusion; only a selectable or merely untappable
    // monster keeps its full colours.
    image->SetTint(!sprite ? Color::Clear() : isFiltered ? ExcludedPicture : Color::White());
}

void UITipEntitySelectItem::RecycleInfo() {
    ShowPicture(ImageIcon, nullptr);
    ShowPicture(ImageGen, nullptr);
    Mathu::SetActive(ImageLevel, false);
    Mathu::SetActive(ImageBoss, false);
    InitTip("");
}

void UITipEntitySelectItem::SetSelect(bool state) {
    // Exclusion outranks selection: the ground stays grey for either state. Otherwise false picks
    // the first colour and true the second.
    if (ImageBack) ImageBack->SetTint(isFiltered ? ExcludedGround : screens::ColorAt(Colors, state));
}

void UITipEntitySelectItem::OnClick() {
    // After Recycle both conditions fail, so a late tap on a pooled cell does nothing.
    if (canSelect && control) control->OnSelect(*this);
}
