// Owns everything on screen that is not a battle object: the scene's interface root, the interface bus, and the
// opening and closing of forms and tips. It also offers every kind of prompt as one call.
// Include the header of a tip only if you use the reference that its prompt answers.
#pragma once

#include <map>

#include "data/Fwd.h"
#include "engine/tween/Tween.h"
#include "frame/GameSystem.h"
#include "frame/components/ScreenFit.h"
#include "frame/helpers/Mathc.h"
#include "ui/Fwd.h"
#include "ui/MonsterScreens.h"
#include "ui/UICSLayer.h"

class EntityBase;
class Fighter;
class UIFormBase;

// One option of the select dialogue. `Call` runs after the dialogue has closed.
struct UISelectData {
    std::string Info;
    Action Call;
};

class UISystem : public Singleton<UISystem> {
public:
    void Init() override;
    void Inited() override;
    void InitComplete() override;
    void VSUpdate() override;
    void Recycle() override;
    void RecyclePlayer() override;
    // Shows the game layers, then refreshes.
    void InitPlayer();
    void Refresh();

    // The interface bus carries Init, Refresh, VSUpdate, Recycle and RecyclePlayer, and ends with the scene.
    static void AddEvent(GameEventType Type, Action action);
    static void RunEvent(GameEventType Type);

    // The scene's interface root, and its battle interface. Both are empty between two scenes.
    static Ref<UIControlSystem> CS();
    static Ref<UIStateControl> SC();
    static Ref<UIFloatingSystem> FloatingSystem() { return Instance()->floatingSystem; }

    // Objects by their path below "UI/". A missing template throws.
    static Ref<Node> GetUI(const std::string& name);
    static Ref<Node> Get(const std::string& assetName, UICSLayer layer);
    static void PushUI(const std::string& name, Ref<Node> obj);
    static const Sprite* GetUISprite(const std::string& path);
    static void SetLayer(Ref<Node> obj, UICSLayer layer);

    template <class T>
    static Ref<T> GetUI(const std::string& path, UICSLayer layer) {
        return GetOnLayer(path, layer)->Get<T>();
    }
    template <class T>
    static Ref<T> GetUI(UICSLayer layer) {
        const Ref<T> ui = GetUI<T>(Mathc::GetTypeString<T>(), layer);
        ResetTransform(ui->GetNode());
        return ui;
    }
    template <class T>
    static Ref<T> GetUI(Ref<Node> parent, UICSLayer layer) {
        const Ref<T> ui = GetUI<T>(Mathc::GetTypeString<T>(), layer);
        ui->GetNode().SetParent(parent);
        ui->GetNode().SetLocalPosition({0, 0});
        return ui;
    }

    // A new form from "UI/Form/<class>", fitted to the screen. Call its Init next, and InitReCall only after that.
    template <class T>
    static Ref<T> GetUIForm(UICSLayer layer = UICSLayer::LayerFloating) {
        const Ref<T> form = GetUI<T>(FormFolder + Mathc::GetTypeString<T>(), layer);
        Fit(*form);
        return form;
    }
    // Reads the templates of forms that may open soon on a worker thread, for as long as the answer is kept.
    template <class... Forms>
    static std::shared_ptr<void> ReadAheadForms() {
        return ReadAheadForms({FormFolder + Mathc::GetTypeString<Forms>()...});
    }
    // The usual way to open one: GetUIForm on the floating layer, then OnShow.
    template <class T>
    static Ref<T> OpenForm() {
        const Ref<T> form = GetUIForm<T>();
        form->OnShow();
        return form;
    }
    // Destroys the form, or with `isPush` recycles it into the pool.
    static void PushUIForm(Ref<UIFormFloat> obj, bool isPush = false);

    // A tip from the pool or from "UI/Tip/<class>", above everything on its layer.
    template <class T>
    static Ref<T> GetUITip(UICSLayer layer = UICSLayer::LayerFloating) {
        const Ref<T> tip = GetUI<T>(TipFolder + Mathc::GetTypeString<T>(), layer);
        Fit(*tip);
        return tip;
    }
    static void PushUITip(Ref<UITip> obj);

    // Scales a panel so that the 1920 by 1080 reference fits the screen; `isPosition` also centres it.
    static void InitUI(Ref<Node> MainTF, bool isPosition);
    // For a screen wider than the reference, and for any other; both scale alike and differ only in what they log.
    static void InitUIOfHeight(Node& MainTF);
    static void InitUIOfWidth(Node& MainTF);
    inline static ScreenFit LastFit;

    // Nothing registers itself, so an open form never holds back the player's movement.
    static bool IsUI() { return IsForm() || IsTip(); }
    static bool IsForm() { return !Instance()->Forms.empty(); }
    static bool IsTip() { return !Instance()->Tips.empty(); }
    static bool IsOnUI();
    static void RemoveButtonEvent(const std::vector<Ref<engine::Button>>& buts);

    // Prompts. They are not queued: the newest is on top. `call` runs once, when the prompt closes.
    static Ref<UITipHint> GetTip(const std::string& info, Action call = {});
    // For long texts, which scroll.
    static Ref<UITipHint> GetTipInfo(const std::string& info, Action call = {});
    // A notice that closes by itself.
    static Ref<UITipMin> GetTipMin(const std::string& info, Action call = {});
    // A text that can be copied.
    static Ref<UITipDev> GetDev(const std::string& info, Action call = {});
    // Shows the goods and grants them at once.
    static Ref<UITipAward> GetTipAward(const SaveItemList& good, Action call = {});
    static Ref<UITipAward> ShowTipAward(const SaveItemList& good, Action call = {});
    static Ref<UITipAwardOdds> GetTipAwardOdds(const SaveItemList& good, Action call = {});
    static Ref<UITipDialogue> GetTipDialogue(const std::string& info, const Sprite* icon, const std::string& head,
                                             Action call = {});
    static Ref<UITipDialogueCombat> GetTipDialogueCombat(const std::string& info, const Sprite* icon,
                                                         const std::string& head, Action call = {});
    static Ref<UITipPlot> GetTipPlot(const std::string& id, Action call = {});
    static Ref<UITipSelect> GetTipSelect(const std::string& info, const std::vector<UISelectData>& options,
                                         bool isClose, bool isPause, const std::string& head = "提示");
    // With its defaults, the standard confirmation; `call` runs only if the player agrees.
    static Ref<UITipSelect> GetTipSelect(const std::string& info, Action call, bool isClose = true, bool isPause = true,
                                         const std::string& buttonText = "确定", const std::string& head = "提示");
    // The monster picker. `filters` cannot be picked, for the reason that `filterTip` gives.
    static Ref<UITip> GetTipEntitySelect(EntityCallback call, const SaveEntityList& filters = {},
                                         EntityFilterTip filterTip = {});
    static Ref<UITip> GetTipEntitySelectBox(EntitySlotCallback call, const SaveEntityList& filters = {},
                                            EntityFilterTip filterTip = {});
    // A refusal: the failure sound and a message box.
    static Ref<UITipHint> Refuse(const std::string& info);
    // A text that rises from a fighter for `timer` seconds.
    static void GetCombatTip(Ref<EntityBase> entity, const std::string& info, float timer);

    // What follows a gain of levels. In battle: the stat gains, each new skill and a due evolution; then the fight
    // goes on.
    static engine::Tween EntityLevel(const Fighter& entity, int oldLevel, int newLevel, int upLevel);
    // Appends to a battle's timeline the offer of these skills, or of the one of the present level, and what follows.
    static void EntitySkill(const Fighter& entity, const engine::Tween& timeline,
                            const std::vector<std::string>& skills);
    static void EntitySkill(const Fighter& entity, const engine::Tween& timeline);
    // On the result page: a question for each new skill, then a due evolution.
    static void EntityLevelGameOver(const SaveEntityPtr& save, int oldLevel, int newLevel, Action onComplete);
    // Elsewhere: the skill of exactly the new level, or else a due evolution.
    static void EntityLevel(const SaveEntityPtr& save, Action onComplete);
    // The detail form in its learning mode; without a skill named, for the last one reached, if any.
    static Ref<UIFormFloatCall> EntitySkill(const SaveEntityPtr& save, const std::string& skill);
    static Ref<UIFormFloatCall> EntitySkill(const SaveEntityPtr& save);

    // The buttons of the newest select dialogue, while it is open, for choosing without the pointer.
    static void AddCallSelect(Action action) { Instance()->EventSelect.push_back(std::move(action)); }
    static void AddCallClose(Action action) { Instance()->EventClose = std::move(action); }
    static void RunEventSelect(int index);
    static void RunEventClose();
    static void ClearEventSelect();
    static bool IsEvent() { return static_cast<bool>(Instance()->EventClose); }
    static int EventSelectCount() { return static_cast<int>(Instance()->EventSelect.size()); }

private:
    static constexpr const char* FormFolder = "Form/";
    static constexpr const char* TipFolder = "Tip/";

    static Ref<Node> GetOnLayer(const std::string& path, UICSLayer layer);
    static std::shared_ptr<void> ReadAheadForms(const std::vector<std::string>& names);
    static void ResetTransform(Node& obj);
    static void Fit(UIFormFloat& form);
    static void Fit(UITip& tip);
    void DestroyRoot();

    Ref<UIControlSystem> controlSystem;
    Ref<UIFloatingSystem> floatingSystem;
    EventTable<GameEventType> Events;
    std::map<std::string, Ref<UIFormBase>> Forms;
    std::map<std::string, Ref<UITip>> Tips;
    std::vector<Action> EventSelect;
    Action EventClose;
};
