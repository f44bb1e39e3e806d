/*
 * Runs the interface through a scene's life and turns class names into pooled objects on its
 * layers. Init empties the bus, Inited builds the root, and InitComplete sends the first event, so
 * handlers that need CS() depend on that order. Most static calls go through the one instance,
 * while CS() answers null when there is no instance or no root. Opening and returning an object
 * must build the same path, or the pool cannot match them.
 */
#include "ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "frame/PathData.h"
#include "frame/helpers/Mathu.h"
#include "frame/resources/PoolSystem.h"
#include "frame/resources/ResourceSystem.h"
#include "ui/UIControlSystem.h"
#include "ui/floating/UIFloatingSystem.h"
#include "ui/forms/UIFormFloat.h"
#include "ui/tips/UITip.h"

void UISystem::Init() {
    // The bus must be emptied before the loop below subscribes to it, or those subscriptions would
    // be lost.
    Events = {};
    Forms.clear();
    Tips.clear();
    ClearEventSelect();
    // The forms built into the first scene were created before there was a bus.
    for (const auto& form : engine::World::FindAll<UIFormBase>()) form->SubscribeInit();
}

void UISystem::Inited() {
    Singleton::Inited();
    DestroyRoot();
    // Its canvas has placed it already, and a battle's first speech bubbles rely on that within this very frame.
    controlSystem = GetUI("UIControlSystem")->Get<UIControlSystem>();

    // This component sits on the system's own node, so destroying the root does not remove it; the
    // old one is replaced here.
    if (floatingSystem) floatingSystem->DestroyComponent();
    floatingSystem = GetNode().Add<UIFloatingSystem>();
    floatingSystem->Init();
}

void UISystem::InitComplete() {
    RunEvent(GameEventType::Init);
}

void UISystem::VSUpdate() {
    RunEvent(GameEventType::VSUpdate);
}

void UISystem::Recycle() {
    Singleton::Recycle();
    // The event goes out while its handlers and the root still exist. Emptying the bus or
    // destroying the root earlier would leave the handlers unreached or without their interface.
    RunEvent(GameEventType::Recycle);
    Events = {};
    Forms.clear();
    ClearEventSelect();
    DestroyRoot();
}

void UISystem::RecyclePlayer() {
    RunEvent(GameEventType::RecyclePlayer);
}

void UISystem::InitPlayer() {
    // Needs a root; UIDataScreens::InitPlayer tests CS() before it calls.
    controlSystem->InitPlayer();
    Refresh();
}

void UISystem::Refresh() {
    RunEvent(GameEventType::Refresh);
}

void UISystem::DestroyRoot() {
    if (controlSystem) controlSystem->GetNode().Destroy();
    // The null is what CS() reports as being between scenes, and SetLayer, GetOnLayer and
    // UIDataScreens all branch on it.
    controlSystem = nullptr;
}

void UISystem::AddEvent(GameEventType Type, Action action) {
    // Without an instance the subscription is dropped silently.
    if (IsInitialized()) Instance()->Events[Type].Add(std::move(action));
}

void UISystem::RunEvent(GameEventType Type) {
    Instance()->Events[Type].Invoke();
}

Ref<UIControlSystem> UISystem::CS() {
    return IsInitialized() ? Instance()->controlSystem : nullptr;
}

Ref<UIStateControl> UISystem::SC() {
    return CS() ? CS()->stateControl : Ref<UIStateControl>();
}

Ref<Node> UISystem::GetUI(const std::string& name) {
    const std::string path = PathData::UI_GetPath(name);
    const Ref<Node> obj = PoolSystem::GetObj(path);
    if (!obj) throw std::runtime_error("there is no template " + path);
    return obj;
}

Ref<Node> UISystem::Get(const std::string& assetName, UICSLayer layer) {
    const Ref<Node> obj = GetUI(assetName);
    // Without a root this does nothing, so the object comes back on no layer, whereas GetOnLayer
    // throws.
    SetLayer(obj, layer);
    ResetTransform(*obj);
    obj->SetAnchoredPosition({0, 0});
    return obj;
}

std::shared_ptr<void> UISystem::ReadAheadForms(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(PathData::UI_GetPath(name));
    return ResourceSystem::ReadAhead(std::move(paths));
}

void UISystem::PushUI(const std::string& name, Ref<Node> obj) {
    PoolSystem::PushObj(PathData::UI_GetPath(name), obj);
}

const Sprite* UISystem::GetUISprite(const std::string& path) {
    return PoolSystem::GetSprite(PathData::UI_GetSpritePath(path));
}

void UISystem::SetLayer(Ref<Node> obj, UICSLayer layer) {
    if (!CS()) return;
    CS()->SetLayer(obj, layer);
    obj->SetLocalPosition({0, 0});
}

Ref<Node> UISystem::GetOnLayer(const std::string& path, UICSLayer layer) {
    // Checked before GetUI, so a refused opening takes nothing out of the pool.
    if (!CS()) throw std::logic_error(path + " cannot open between two scenes");
    const Ref<Node> obj = GetUI(path);
    CS()->SetLayer(obj, layer);
    return obj;
}

void UISystem::ResetTransform(Node& obj) {
    obj.SetLocalPosition({0, 0});
    obj.SetLocalScale(1);
}

void UISystem::Fit(UIFormFloat& form) {
    form.GetNode().SetSizeDelta({0, 0});
    ResetTransform(form.GetNode());
    InitUI(form.MainTF, true);
}

void UISystem::Fit(UITip& tip) {
    tip.GetNode().SetSizeDelta({0, 0});
    ResetTransform(tip.GetNode());
    tip.InitMainTFScale(false);
}

void UISystem::PushUIForm(Ref<UIFormFloat> obj, bool isPush) {
    UIFormFloat& form = *obj;
    if (!isPush) return form.GetNode().Destroy();
    form.Recycle();
    // Through the reference, typeid names the concrete class and not UIFormFloat, which gives the
    // "Form/<class>" path that GetUIForm asks for.
    PushUI(FormFolder + engine::ClassName(typeid(form)), form.GetNode());
}

void UISystem::PushUITip(Ref<UITip> obj) {
    UITip& tip = *obj;
    PushUI(TipFolder + engine::ClassName(typeid(tip)), tip.GetNode());
}

void UISystem::InitUI(Ref<Node> MainTF, bool isPosition) {
    // Measured anew for each panel, and before the branch, because both scaling methods read
    // LastFit. A 2400 by 1080 screen takes the first, 1920 by 1200 the second.
    LastFit = ScreenFit::Measure();
    LastFit.IsWiderThanReference() ? InitUIOfHeight(*MainTF) : InitUIOfWidth(*MainTF);
    if (isPosition) MainTF->SetLocalPosition({0, 0});
}

void UISystem::InitUIOfHeight(Node& MainTF) {
    LastFit.Scale(MainTF, CS()->CanvasTF, "竖屏缩放");
}

void UISystem::InitUIOfWidth(Node& MainTF) {
    LastFit.Scale(MainTF, CS()->CanvasTF, "横屏缩放");
}

bool UISystem::IsOnUI() {
    return engine::Input::IsPointerOverInterface();
}

void UISystem::RemoveButtonEvent(const std::vector<Ref<engine::Button>>& buts) {
    Mathu::RemoveButtons(buts);
}

// The registry is emptied before the entry runs, since that may open the next dialogue.
void UISystem::RunEventSelect(int index) {
    // With two options, 0 and 1 run; -1 and 2 are ignored and leave the dialogue registered.
    if (index < 0 || index >= EventSelectCount()) return;
    // A copy, since clearing the list destroys the stored entry before it is called.
    const Action chosen = Instance()->EventSelect[index];
    ClearEventSelect();
    chosen();
}

void UISystem::RunEventClose() {
    // Copied and cleared first for the same reason, so whatever the action registers survives.
    // IsEvent tells beforehand whether there is one.
    const Action close = Instance()->EventClose;
    ClearEventSelect();
    close();
}

// Options and close action go together: using either one disarms the other.
void UISystem::ClearEventSelect() {
    Instance()->EventSelect.clear();
    Instance()->EventClose = {};
}
