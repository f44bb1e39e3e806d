/*
 * Hands out objects by path, trying the pool first and ResourceSystem second. Returned objects are
 * hidden under one parent node per path, and those parents sit under a shared pool node. Both
 * levels are created on first use, so a recycled pool rebuilds itself with the next push.
 */
#include "frame/resources/PoolSystem.h"

#include "frame/helpers/LC.h"
#include "frame/resources/ResourceSystem.h"

void PoolData::PushObj(Node& obj, Node& root) {
    poolList.emplace_back(obj);
    SetParent(obj, root);
    obj.SetActive(false);
}

void PoolData::SetParent(Node& obj, Node& root) {
    // Named after the first object filed for this path; later ones share it.
    if (!parentObj) parentObj = Node::Create(obj.Name(), root);
    obj.SetParent(parentObj);
}

Ref<Node> PoolData::GetObj() {
    while (!poolList.empty()) {
        const Ref<Node> obj = poolList.back();
        poolList.pop_back();
        // Entries filed during a scene change vanished with that scene.
        if (!obj || obj->IsDoomed()) continue;
        // The object is still a child of the pool's parent node here; the caller has to move it.
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}

Ref<Node> PoolSystem::TakePooled(const std::string& path) {
    const auto entry = poolDict.find(path);
    return entry == poolDict.end() ? nullptr : entry->second.GetObj();
}

Ref<Node> PoolSystem::GetObj(const std::string& path) {
    const Ref<Node> pooled = Instance()->TakePooled(path);
    return pooled ? pooled : ResourceSystem::Load<Node>(path);
}

void PoolSystem::GetObjAsyn(const std::string& path, Callback<Ref<Node>> action) {
    // Here `action` runs before GetObjAsyn returns, so whatever it uses must be ready before the
    // call.
    if (const Ref<Node> pooled = Instance()->TakePooled(path)) return action(pooled);

    // Captures copies because the load ends on a later frame. If it fails, the error is logged and
    // `action` is not called.
    const auto loaded = [path, action](Ref<Node> obj) {
        if (!obj) return LC::Error("无对象");
        obj->SetName(path);
        action(obj);
    };
    ResourceSystem::LoadAsyn<Node>(path, {Instance(), loaded});
}

void PoolSystem::PushObj(const std::string& path, Ref<Node> obj) {
    if (!obj || obj->IsDoomed()) return;
    PoolSystem& self = *Instance();
    if (!self.poolObj) self.poolObj = Node::Create("pool");
    self.poolDict[path].PushObj(*obj, *self.poolObj);
}

void PoolSystem::PushObjWait(const std::string& path, Ref<Node> obj, float time) {
    // PushObj checks the object again when the time is up, as it may have been doomed meanwhile.
    Instance()->Delay(time, [path, obj] { PushObj(path, obj); });
}

const engine::AudioClip* PoolSystem::GetAudioClip(const std::string& path) {
    return ResourceSystem::Load<engine::AudioClip>(path);
}

const Sprite* PoolSystem::GetSprite(const std::string& path) {
    return ResourceSystem::Load<Sprite>(path);
}

void PoolSystem::Recycle() {
    Singleton::Recycle();
    // Stops the waiting pushes, which would otherwise file objects into the emptied pool.
    StopTasks();
    poolDict.clear();
    poolObj = nullptr;
}
