// The monster card. It shows a species or one of the player's monsters, and from it the player opens the detail form,
// steps through a list or releases the monster. Every slot is optional: it fills those that its template has.
#pragma once

#include <array>

#include "data/records/Columns.h"
#include "ui/MonsterScreens.h"

class DataEntity;

class UIPartEntity : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    // For an empty selection: hides the buttons and the elements.
    void Init();
    // A species that the book has not recorded is shown locked.
    void Init(const DataEntity& species);
    // `isRe` hides the step buttons.
    void Init(SaveEntityPtr monster, bool isRe);
    // Lets the player step through the list; `call` hears of each step.
    void Init(SaveEntityList List, EntityCallback call);
    // Only keeps the list and the callback for the detail form.
    void InitLook(SaveEntityList List, EntityCallback call);
    // Runs after a release.
    void OnExitAdd(Action call) { callExitAdd = std::move(call); }

    void OnEntityLook();
    // Opens the detail form on its attribute page.
    void OnLookEntity();
    static void OnLookAttribute(DataEntityClassType type);
    void OnMove(int val);
    // Releases a monster, unless that is refused; for a rare one it asks first.
    void OnExit() { OnExit(save, true); }
    void OnExit(SaveEntityPtr monster, bool isRun);
    void OrderEntityExit(SaveEntityPtr monster, bool isRun);

    bool IsNull() const { return !save && !data; }
    static SaveEntityList Entitys();
    // Whether releasing it takes a second thought.
    static bool IsRare(const SaveEntity& monster);

    SaveEntityPtr save;
    const DataEntity* data = nullptr;

private:
    static constexpr std::array RaceStrings{"HP：\t", "AT：\t", "ATs：\t", "Def：\t", "Defs：\t", "Spd：\t"};

    void InitEntityData(const DataEntity& species, const Sprite* icon);
    void InitClasses(const DataEntity& species);
    void InitMarks();
    void InitImage(Ref<engine::Image> image, const Sprite* sprite, Ref<engine::Image> shadow) const;
    void RefreshShadowScale(Ref<engine::Image> shadow, float width) const;
    Ref<engine::Image> GetImageShadow(int index) const;
    void InitRace(int index, int value);
    void InitRaceLock(int index);
    void Lock();
    void OpenInfo(const EntityInfoOptions& options);
    // The monster `offset` places from the shown one, or the nearer end of the list.
    SaveEntityPtr Neighbour(int offset) const;

    Ref<engine::Text> TextName, TextLevel, TextHP, TextInfo, TextOther, TextSP, TextSPMax, TextTalent;
    Ref<UIPartSlider> PartEntitySlider;
    Ref<engine::Image> ImageIcon;
    Ref<engine::Button> ButtonLook, ButtonExit;
    std::vector<Ref<engine::Button>> ButtonMoves;  // previous, next
    std::vector<Ref<engine::Image>> ImageMoves;    // likewise
    std::vector<Ref<engine::Image>> ImageShadows;  // of ImageIcon, then of ImageMoves
    float ImageSize = 70;                          // reference pixels to 16 of a sprite's
    Ref<UIPartText> TalentScore;
    Ref<UIPartImageColor> TalentScoreColor;
    Ref<Node> TalentStar, TalentBoss, TalentBoss2;
    std::vector<Ref<engine::Button>> TalentTagButtons;
    std::vector<Ref<UIPartSlider>> Sliders;
    std::vector<Ref<engine::Button>> ButtonClass;
    Ref<UIPartImage> PartEntityImage_Gender;
    std::vector<Ref<UIPartImage>> PartEntityImage_Race;

    SaveEntityList SaveList;
    EntityCallback CallList;
    bool ScoreState = false;  // the template shows the grade
    Action callExitAdd;
};
