// A card of the breeding panel. It shows a parent as it is, or as much of the child as is certain, with ranges and
// question marks for the rest. The panel wires its buttons.
#pragma once

#include "data/Fwd.h"
#include "data/records/Columns.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class EggInheritance;
class EggParents;
class UIFormEntityEggSelectIndItem;
class UIFormEntityEggSelectSkillItem;
class UIFormEntityEggSelectTalentItem;

class UIFormEntityEggSelectItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    // Without a monster the card is cleared.
    void Init(const SaveEntityPtr& save);
    // So it is for parents that cannot breed.
    void InitPreview(const EggParents& parents, const EggInheritance& child);
    void Recycle();

    // The child's card has no buttons.
    Ref<engine::Button> ButtonSelect, ButtonCancel;
    Ref<engine::Text> TextSelect;

private:
    using Ids = std::vector<std::string>;

    void InitInfo(const std::string& name, const DataEntity& species, DataEntityGenderType gender, const Sprite* icon);
    void InitGender(DataEntityGenderType type);
    void InitInds(const SaveEntity& save);
    void InitPreviewInds(const EggParents& parents, const std::vector<DataEntityType>& lockIndTypes);
    void InitSkills(const Ids& skillIDs, bool isInherit);
    void InitTalents(const std::string& talentMainID, const Ids& talentIDs, bool isInherit);
    void ShowFilled(bool isFilled);
    static bool IsPreviewStar(const Ids& talentIDs);

    Ref<engine::Text> TextName, TextEgg;
    Ref<engine::Image> ImageIcon, ImageGen;
    std::vector<const Sprite*> SpriteGens;                // by DataEntityGenderType
    std::vector<Ref<UIFormEntityEggSelectIndItem>> Inds;  // in the order of EntityStats
    std::vector<Ref<UIFormEntityEggSelectSkillItem>> Skills;
    Ref<UIFormEntityEggSelectTalentItem> TalentMain;
    std::vector<Ref<UIFormEntityEggSelectTalentItem>> Talents;
    std::vector<Ref<Node>> TFFilled, TFEmpty;
};
