/*
 * Fills, darkens and empties one cell of the monster book. Init and Recycle both go through
 * SetState, which blanks the texts and resets the background, so a reused cell starts from a known
 * look. A tap reaches OnClick, which hands the cell to the book form kept in control, while
 * OnSelect and OnCancel change the highlight through Paint.
 */
#include "monsters/book/UIFormBookEntityItem.h"

#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataEntity.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Mathu.h"
#include "monsters/book/UIFormBook.h"
#include "ui/parts/Slots.h"

void UIFormBookEntityItem::Bind(engine::Binder& bind) {
    bind.Optional("TextID", TextID);
    bind.Optional("TextName", TextName);
    bind.Optional("ImageHead", ImageHead);
    bind.Optional("ImageBack", ImageBack);
    bind.Optional("Button", Button);
    bind("Colors", Colors);
}

void UIFormBookEntityItem::Init(UIFormBook& book, const DataEntity& species) {
    control = book;
    data = &species;
    // Must come before the texts are set, because SetState blanks them.
    SetState(true);
    Mathu::AddButton(Button, {this, &UIFormBookEntityItem::OnClick});
    slots::SetSprite(ImageHead, species.Icon);
    if (ImageHead) ImageHead->SetTint(Color::White());
    slots::SetText(TextID, Mathc::GetID(species.UID(), 3));
    slots::SetText(TextName, species.Name);
    // Comes last, since Lock overwrites the name and the tint set above; the number stays
    // readable.
    if (!PlayerSystem::GetEntityBook(species.UID())) Lock();
}

void UIFormBookEntityItem::Lock() {
    slots::SetText(TextName, GlobalSystem::String()._Text_UI_Book_Lock);
    if (ImageHead) ImageHead->SetTint(Color::Black().WithAlpha(0.3f));
}

void UIFormBookEntityItem::Recycle() {
    control = nullptr;
    data = nullptr;
    Mathu::RemoveButton(Button);
    slots::SetSprite(ImageHead, nullptr);
    SetState(false);
}

void UIFormBookEntityItem::OnCancel() {
    if (!data) return SetState(false);
    Paint(0);
}

void UIFormBookEntityItem::SetState(bool state) {
    slots::SetText(TextID, "");
    slots::SetText(TextName, "");
    Mathu::SetActive(ImageHead, state);
    Mathu::SetActive(ImageBack, state);
    Paint(0);
    if (Button) Button->SetInteractable(state);
}

void UIFormBookEntityItem::Paint(int look) {
    // A look past the end of Colors falls back to white: with one colour listed, Paint(1) gives
    // white.
    if (ImageBack) ImageBack->SetTint(look < std::ssize(Colors) ? Colors[look] : Color::White());
}

void UIFormBookEntityItem::OnClick() {
    if (control && data) control->OnSelect(*this);
}
