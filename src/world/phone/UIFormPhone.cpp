/*
 * Runs the phone as a set of pages, of which one is active at a time. Icons come in through
 * OpenApp, which checks the subscription, while OpenPage does the switching and refreshes the app
 * whose Type matches the page. The current page is kept so that OnBack knows where to return.
 */
#include "world/phone/UIFormPhone.h"

#include "data/GlobalCache.h"
#include "data/Mathg.h"
#include "data/config/GlobalSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "world/phone/UIFormPhoneEggInfo.h"
#include "world/phone/UIFormPhoneItem.h"
#include "world/phone/UIFormPhoneTip.h"

void UIFormPhone::Bind(engine::Binder& bind) {
    UIFormFloat::Bind(bind);
    bind("TextTime", TextTime);
    bind("Items", Items);
    bind("TFs", TFs);
    bind("Apps", Apps);
    bind("EggInfo", EggInfo);
    bind("ButtonBack", ButtonBack);
    bind("Tip", Tip);
}

void UIFormPhone::Init() {
    UIFormFloat::Init();
    TextTime->SetText(Mathg::GetGameTimeInfo(GlobalCache::Day(), GlobalCache::Time()));
    for (const auto& icon : Items) icon->Init(this);
    // The apps need their Control before a page is opened, since their Refresh may use it.
    for (const auto& app : Apps) app->Init(this);
    Mathu::AddButton(ButtonBack, {this, &UIFormPhone::OnBack});
    Tip->Init();
    OpenPage(UIPhoneType::Desktop);
}

void UIFormPhone::Recycle() {
    for (const auto& app : Apps) app->Recycle();
}

void UIFormPhone::OnClose() {
    UISystem::PushUIForm(this);
}

void UIFormPhone::OpenPage(UIPhoneType page) {
    type = page;
    Mathu::SetActive(TFs, false);
    TFs.at(ToInt(type))->SetActive(true);
    Mathu::SetActive(ButtonBack, type != UIPhoneType::Desktop);
    const auto app = std::ranges::find(Apps, type, &UIFormPhoneBase::Type);
    // A page that no app claims is simply shown. Apps are refreshed on every opening, so they need
    // not follow changes while hidden.
    if (app != Apps.end()) (*app)->Refresh();
}

void UIFormPhone::OpenApp(UIPhoneType app) {
    if (app == UIPhoneType::Vip || GlobalCache::Data().IsPhoneVip(app)) return OpenPage(app);
    const GlobalConfigString& texts = GlobalSystem::String();
    Tip->Open(Format(texts._UI_Phone_App_NoVip, texts._UI_Phone_App_Name[app]),
              {this, [this] { OpenPage(UIPhoneType::Vip); }});
}

void UIFormPhone::OnBack() {
    // The egg house view goes back to the list it was opened from, other pages to the desktop.
    OpenPage(type == UIPhoneType::EggInfo ? UIPhoneType::Egg : UIPhoneType::Desktop);
}
