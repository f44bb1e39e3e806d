/*
 * Fills a label with a key and its purpose; Refresh can change the words later without touching
 * Key or the placement.
 */
#include "ui/tips/UITipButtonOperation.h"

#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"

void UITipButtonOperation::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextName", TextName);
    bind("TextInfo", TextInfo);
}

void UITipButtonOperation::Init(engine::Key key, const std::string& keyInfo, const std::string& info) {
    Init(UIFloatTFType::Fixed);
    Key = key;
    Refresh(keyInfo, info);
}

void UITipButtonOperation::Refresh(const std::string& keyInfo, const std::string& info) {
    // The key's name is shown as given; just the purpose is localised.
    TextName->SetText(keyInfo);
    TextInfo->SetText(LocalString::Get(info));
}
