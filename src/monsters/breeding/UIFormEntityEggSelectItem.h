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
    void Init(const SaveEntityPtr& save, bool isSelected = false, bool canSelect = true);
    // So it is for parents that cannot breed.
    void InitPreview(const EggParents& parents, const EggInheritance& child);
    void Recycle();

    // The child's card has no buttons.
    Ref<engine::Button> ButtonSelect, ButtonCancel;
    Ref<engine::Text> TextSelect;

private:
    using Ids = std::vector<std::string>;

    void InitButton(const SaveEntityPtr& save, bool isSelected, bool canSelect);
    void InitInfo(SaveEntity& save);
    void InitInds(const SaveEntity& save);
    void InitSkills(const SaveEntity& save);
    void InitTalentMain(SaveEntity& save);
    void InitTalents(const SaveEntity& save);

    void InitPreviewInfo(const DataEntity& childData, DataEntityGenderType gender, const Ids& talentIDs);
    void InitPreviewInds(const EggParents& parents, const std::vector<DataEntityType>& lockIndTypes);
    void InitPreviewSkills(const std::string& skillID) { ShowSkills({skillID}, true); }
    void InitPreviewTalentMain(const std::string& talentID);
    void InitPreviewTalents(const Ids& talentIDs) { ShowTalents(talentIDs, true); }
    static bool IsPreviewStar(const Ids& talentIDs);

    void ShowInfo(const std::string& name, const DataEntity& species, DataEntityGenderType gender, const Sprite* icon);
    // Without a picture the image is see-through.
    void ShowIcon(const Sprite* icon);
    void InitGender(DataEntityGenderType type);
    // Rows beyond the list show as unknown.
    void ShowSkills(const Ids& skillIDs, bool isInherit);
    void ShowTalents(const Ids& talentIDs, bool isInherit);
    void ShowFilled(bool isFilled);

    void RecycleGender();
    void RecycleInds();
    void RecycleSkills();
    void RecycleTalentMain();
    void RecycleTalents();

    Ref<engine::Text> TextName, TextEgg;
    Ref<engine::Image> ImageIcon, ImageGen;
    std::vector<const Sprite*> SpriteGens;                // by DataEntityGenderType
    std::vector<Ref<UIFormEntityEggSelectIndItem>> Inds;  // in the order of EntityStats
    std::vector<Ref<UIFormEntityEggSelectSkillItem>> Skills;
    Ref<UIFormEntityEggSelectTalentItem> TalentMain;
    std::vector<Ref<UIFormEntityEggSelectTalentItem>> Talents;
    std::vector<Ref<Node>> TFFilled, TFEmpty;
};
