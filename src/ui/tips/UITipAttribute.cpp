/*
 * Compares one element with each element number below End, itself included, through the config's
 * GetRestrain factors, and fills two pooled lists of pictures from the result.
 */
#include "ui/tips/UITipAttribute.h"

#include "data/config/GlobalSystem.h"
#include "ui/parts/UIPartImage.h"

void UITipAttribute::Bind(engine::Binder& bind) {
    UITipClosable::Bind(bind);
    bind("PartTarget", PartTarget);
    bind("Pref", Pref);
    bind("Pref2", Pref2);
}

void UITipAttribute::Init(DataEntityClassType element) {
    InitButtonClose();
    PartTarget->Init(ToInt(element));
    // The tip is pooled, so pictures left from the element shown before have to go first.
    EPC.Reset(Pref);
    EPC2.Reset(Pref2);

    const GlobalConfigData& config = GlobalSystem::Data();
    std::vector<DataEntityClassType> prey, threats;
    for (int number = 0; number < ToInt(DataEntityClassType::End); ++number) {
        const auto other = static_cast<DataEntityClassType>(number);
        // A factor above 1 favours the first argument: 2 one way and 0.5 the other puts `other` in
        // prey alone.
        if (config.GetRestrain(element, other) > 1) prey.push_back(other);
        if (config.GetRestrain(other, element) > 1) threats.push_back(other);
    }
    InitList(prey, EPC);
    InitList(threats, EPC2);
}

void UITipAttribute::InitList(const std::vector<DataEntityClassType>& list, EntityPoolControl& epc) {
    for (const DataEntityClassType element : list) epc.Get<UIPartImage>()->Init(ToInt(element));
}
