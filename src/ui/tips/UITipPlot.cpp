/*
 * Steps through a story page by page. Show fills in a page and makes an item for each option; a
 * click on one comes back through Select, which moves to another page or ends.
 */
#include "ui/tips/UITipPlot.h"

#include "data/records/DataPlot.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Mathu.h"

void UITipPlotItem::Bind(engine::Binder& bind) {
    bind("Button", Button);
    bind("TextName", TextName);
}

void UITipPlotItem::Init(UITipPlot& plot, const DataPlotOption& option) {
    TextName->SetText(LocalString::Get(option.Name));
    // The option is copied, because the closing one that Show makes is a temporary.
    Mathu::AddButton(Button, {plot, [&plot, option] { plot.Select(option); }});
}

void UITipPlot::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("ImagePortrait", ImagePortrait);
    bind("TextName", TextName);
    bind("TextInfo", TextInfo);
    bind("PrefItem", PrefItem);
}

void UITipPlot::Init(const DataPlot& story) {
    Init(UIFloatTFType::Center);
    // Not copied, so the story has to live for as long as the tip shows it.
    plot = &story;
    epc.Reset(PrefItem);
    Show(0);
}

void UITipPlot::Show(int pageIndex) {
    // Skipping from the last page lands here, as does a jump to an unknown page.
    if (pageIndex < 0 || pageIndex >= std::ssize(plot->Items)) return End();
    index = pageIndex;
    const DataPlotItem& page = plot->Items[index];
    ImagePortrait->SetSprite(page.Portrait);
    Mathu::SetActive(ImagePortrait, page.Portrait != nullptr);
    TextName->SetText(LocalString::Get(page.Name));
    TextInfo->SetText(LocalString::Get(page.Text));

    // Without this the options of the page before would stay beside the new ones.
    epc.Recycle();
    for (const DataPlotOption& option : page.Options) epc.Get<UITipPlotItem>()->Init(*this, option);
    if (page.Options.empty()) epc.Get<UITipPlotItem>()->Init(*this, {.Name = "结束", .Type = DataPlotOptionType::End});
}

void UITipPlot::Select(const DataPlotOption& option) {
    switch (option.Type) {
        case DataPlotOptionType::Go: {
            const auto page = std::ranges::find(plot->Items, option.Value, &DataPlotItem::ID);
            // An ID that is not found gives the end position: with 3 pages that is index 3, which
            // makes Show end the story.
            return Show(static_cast<int>(page - plot->Items.begin()));
        }
        case DataPlotOptionType::Skip: return Show(index + 1);
        case DataPlotOptionType::End: return End();
    }
}

void UITipPlot::Push() {
    // OnClose calls this override too, so the items are returned on that way out as well.
    epc.Recycle();
    UITip::Push();
}
