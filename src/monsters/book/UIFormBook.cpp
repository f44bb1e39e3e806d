/*
 * Shows the species list one page at a time. Each change of order, filter or page ends in
 * OnSetPage, which refreshes the whole page: the list is built anew, the cells are filled and the
 * first one is selected. Order, filters and page number are the state behind it, and the list
 * itself is not kept between refreshes.
 */
#include "monsters/book/UIFormBook.h"

#include "data/DataSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/book/UIFormBookEntityItem.h"
#include "ui/UISystem.h"
#include "ui/parts/Choices.h"
#include "ui/parts/UIPartEntity.h"

namespace {

// Buttons 0 to 2 choose an order, and their index is cast straight to UIFormBookOrderType, so the
// enumeration and the button row must stay in step.
constexpr int OrderCount = 3;
// What the four buttons after the orders turn by; 999 pages reach either end.
constexpr std::array PageSteps{-999, -1, 1, 999};

int OrderKey(const DataEntity& species, UIFormBookOrderType order) {
    if (order == UIFormBookOrderType::Weight) return species.Weight();
    return order == UIFormBookOrderType::All ? species.All() : species.UID();
}

bool HasElement(const DataEntity& species, DataEntityClassType element) {
    // The second element is not compared for None; otherwise filtering by None would also list
    // species that merely lack a second element.
    return species.TypeClass() == element || (element != DataEntityClassType::None && species.TypeClass2() == element);
}

// Lists the enumeration from All on, so that option k stands for the value k - 1.
template <class Filter>
void InitFilter(const Ref<engine::Dropdown>& drop, std::string (*label)(Filter), Callback<int> onChange) {
    // Both dropdowns are bound as optional, so a layout may leave them out.
    if (!drop) return;
    std::vector<engine::Dropdown::Option> options;
    for (int value = ToInt(Filter::All); value < ToInt(Filter::End); ++value) {
        options.push_back({label(static_cast<Filter>(value))});
    }
    drop->SetOptions(std::move(options));
    // Silent, because a handler from an earlier Init may still be set and would refresh the list
    // before this one is finished.
    drop->SetValueSilently(0);
    drop->OnValueChanged.Set(std::move(onChange));
}

}  // namespace

void UIFormBook::Bind(engine::Binder& bind) {
    UIFormFloat::Bind(bind);
    bind("Entitys", Entitys);
    bind("Buttons", Buttons);
    bind("ColorOrders", ColorOrders);
    bind("PartEntityInfo", PartEntityInfo);
    bind.Optional("DropType", DropType);
    bind.Optional("DropTypeEgg", DropTypeEgg);
    bind("TextPage", TextPage);
    bind("TFEmpty", TFEmpty);
}

void UIFormBook::OnCreated() {
    UIFormFloat::OnCreated();
    screens::WireEach(Buttons, *this, [this](int button) {
        if (button < OrderCount) return OnSetOrder(static_cast<UIFormBookOrderType>(button));
        // Button 4 reads PageSteps[1], which is -1, and so turns one page back.
        OnSetPage(PageSteps.at(button - OrderCount));
    });
}

void UIFormBook::Init() {
    UIFormFloat::Init();
    TypeClass = DataEntityClassType::All;
    TypeEgg = DataEntityEggType::All;
    InitDropType();
    InitDropTypeEgg();
    // Comes last because it draws the list, for which both filters must already be reset. It also
    // returns to the first page.
    OnSetOrder(UIFormBookOrderType::ID);
}

void UIFormBook::Recycle() {
    UIFormFloat::Recycle();
    RecycleCells();
}

void UIFormBook::OnClose() {
    UISystem::PushUIForm(this);
}

void UIFormBook::InitDropType() {
    InitFilter(DropType, screens::GetClassName, {this, &UIFormBook::OnSetType});
}

void UIFormBook::InitDropTypeEgg() {
    InitFilter(DropTypeEgg, screens::GetEggName, {this, &UIFormBook::OnSetTypeEgg});
}

void UIFormBook::OnSetType(int value) {
    TypeClass = static_cast<DataEntityClassType>(value - 1);
    // Page plus -Page is 0, so a new filter starts at the first page and refreshes the list.
    OnSetPage(-Page);
}

void UIFormBook::OnSetTypeEgg(int value) {
    TypeEgg = static_cast<DataEntityEggType>(value - 1);
    OnSetPage(-Page);
}

void UIFormBook::OnSetOrder(UIFormBookOrderType type) {
    Type = type;
    choices::Mark({Buttons.begin(), Buttons.begin() + OrderCount}, ToInt(type), ColorOrders);
    OnSetPage(-Page);
}

void UIFormBook::OnSetPage(int value) {
    // Only the lower end is limited here; InitEntity limits the upper one, once the length of the
    // filtered list is known.
    Page = std::max(0, Page + value);
    RefreshEntityList();
}

void UIFormBook::RefreshEntityList() {
    // Hidden first, so that the panel stays away when the new page has no species to select.
    Mathu::SetActive(PartEntityInfo, false);
    InitEntity(Page);
    SelectFirstEntity();
}

std::vector<const DataEntity*> UIFormBook::GetOrder() const {
    auto list = DataSystem::GetEntityValues();
    // Stable, so species with equal weight or equal sums keep the order in which DataSystem lists
    // them.
    std::ranges::stable_sort(list, {}, [this](const DataEntity* species) { return OrderKey(*species, Type); });
    std::erase_if(list, [this](const DataEntity* species) {
        if (TypeClass != DataEntityClassType::All && !HasElement(*species, TypeClass)) return true;
        return TypeEgg != DataEntityEggType::All && species->TypeEgg() != TypeEgg;
    });
    return list;
}

void UIFormBook::RecycleCells() {
    for (const auto& cell : Entitys) cell->Recycle();
    // Cleared with the cells, so the next OnSelect does not cancel a cell that now shows another
    // species.
    Select = nullptr;
}

void UIFormBook::InitEntity(int page) {
    RecycleCells();
    const auto list = GetOrder();
    // Must be above zero because the page count divides by it, so at least one cell has to be
    // bound.
    const int perPage = std::min<int>(std::ssize(Entitys), Count);
    const int total = std::ssize(list);
    // Rounds up: 25 species at 12 a page give (25 + 11) / 12 = 3 pages, the last with one species.
    // An empty list still counts as one page and reads "1/1".
    const int pages = std::max(1, (total + perPage - 1) / perPage);
    // Brings a jump of 999 back to the last page, and corrects Page itself so that the next step
    // counts from there.
    Page = std::clamp(page, 0, pages - 1);
    const int first = Page * perPage;
    for (int i = 0; i < perPage && first + i < total; ++i) Entitys[i]->Init(*this, *list[first + i]);
    TextPage->SetText(screens::FractionText(Page + 1, pages));
    TFEmpty->SetActive(list.empty());
}

// Cells fill from the first.
void UIFormBook::SelectFirstEntity() {
    OnSelect(*Entitys.front());
}

void UIFormBook::OnSelect(UIFormBookEntityItem& cell) {
    // Ignores a cell without a species.
    if (!cell.data) return;
    // Runs before Select changes, so the old cell drops its mark; tapping the selected cell again
    // cancels and reselects it.
    if (Select) Select->OnCancel();
    Select = cell;
    cell.OnSelect();
    Mathu::SetActive(PartEntityInfo, true);
    PartEntityInfo->Init(*cell.data);
}
