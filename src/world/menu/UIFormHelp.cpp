/*
 * Shows one help page at a time. A tap on a tab goes to the form's OnClick, which switches the
 * page and then calls back into the tabs. A tab's own OnClick therefore changes only its look.
 */
#include "world/menu/UIFormHelp.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"

void UIFormHelpButtonItem::Init(Ref<UIFormHelp> form, int index) {
    control = form;
    OnTap({this, [this, index] { control->OnClick(index); }});
}

void UIFormHelp::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("PageItems", PageItems);
    bind("PageTFs", PageTFs);
    bind("ButtonClose2", ButtonClose2);
}

void UIFormHelp::OnCreated() {
    UIFormFloatCall::OnCreated();
    Mathu::AddButton(ButtonClose2, {this, &UIFormHelp::OnClose});
}

void UIFormHelp::Init() {
    UIFormFloatCall::Init();
    // The tabs learn their index here, which is also the index of their page, so both lists must
    // share one order.
    for (int i = 0; i < std::ssize(PageItems); ++i) PageItems[i]->Init(this, i);
    OnClick(0);
}

void UIFormHelp::OnClick(int type) {
    Mathu::SetActive(PageTFs, false);
    PageTFs.at(type)->SetActive(true);
    // All tabs are reset first, so no record of the previous one is needed.
    for (const auto& tab : PageItems) tab->OnCancel();
    PageItems.at(type)->OnClick();
    AudioSystem::Play(AudioUIType::Button);
}

void UIFormHelp::OnClose() {
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
}
