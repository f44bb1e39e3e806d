// An egg in incubation, and the egg house it lies in with its memberships. Both count game hours since the game
// began. The breeding screens decide the child and record their choices here.
#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Fwd.h"
#include "data/records/Columns.h"
#include "data/save/SaveDBase.h"

class SaveEggHouse {
public:
    static constexpr const char* DefaultID = "默认孵蛋屋";
    // An empty identifier means the default house.
    static std::string GetID(const std::string& id) { return id.empty() ? DefaultID : id; }

    // The free tier has no expiry: it reads 0 and cannot be set.
    int GetExpireHour(UIFormEggMemberType type) const;
    void SetExpireHour(UIFormEggMemberType type, int hour);

    std::string ID = DefaultID;
    int EggVipExpireHour = 0;
    int EggSvipExpireHour = 0;
    int EggAdSvipExpireHour = 0;
};
BOOST_DESCRIBE_STRUCT(SaveEggHouse, (), (ID, EggVipExpireHour, EggSvipExpireHour, EggAdSvipExpireHour))

class SaveEgg : public SaveDBase {
public:
    static SaveEggPtr New(int slotIndex, SaveEntityPtr child, int hatchHour, std::string fatherID, std::string motherID,
                          SaveItemEntityType typeEntity, const std::string& eggHouseID);
    static DataEntityGenderType GetGender(const SaveEntityPtr& child);
    static int NowHour();

    int LeftHour() const;
    float Prog() const;
    bool IsReady() const;
    bool CanTouch() const;
    // Brings hatching forward by `hour`, once a game day.
    bool Touch(int hour);
    void Claimed() { IsClaimed = true; }
    void Cancel() { IsCanceled = true; }

    std::string EggHouseID = SaveEggHouse::DefaultID;
    int SlotIndex = -1;
    int StartHour = 0;
    int FinishHour = 0;
    int TouchDay = -1;
    SaveItemEntityType TypeEntity = SaveItemEntityType::Default;
    std::string FatherID, MotherID;  // species, like every parent identifier here
    SaveEntityPtr Child;
    DataEntityType LockIndType = DataEntityType::End;
    std::string LockIndParentID;
    DataEntityType LockIndType2 = DataEntityType::End;
    std::string LockIndParentID2;
    std::string InheritSkill, InheritSkillParentID;
    std::string InheritTalent, InheritTalentParentID;
    std::vector<std::string> InheritTalents, InheritTalentParentIDs;
    std::string InheritTalentMain, InheritTalentMainParentID;
    DataEntityGenderType Gender = DataEntityGenderType::None;
    bool IsClaimed = false;
    bool IsCanceled = false;
};
BOOST_DESCRIBE_STRUCT(SaveEgg, (SaveDBase),
                      (EggHouseID, SlotIndex, StartHour, FinishHour, TouchDay, TypeEntity, FatherID, MotherID, Child,
                       LockIndType, LockIndParentID, LockIndType2, LockIndParentID2, InheritSkill, InheritSkillParentID,
                       InheritTalent, InheritTalentParentID, InheritTalents, InheritTalentParentIDs, InheritTalentMain,
                       InheritTalentMainParentID, Gender, IsClaimed, IsCanceled))
