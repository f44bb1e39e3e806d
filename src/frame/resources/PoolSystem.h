// Keeps hidden objects by the path they were loaded from and hands them out again before loading new ones.
// The pool belongs to the current scene and is forgotten with it.
#pragma once

#include <unordered_map>

#include "frame/Singleton.h"

// The objects of one path, last in, first out.
class PoolData {
public:
    void PushObj(Node& obj, Node& root);
    // Empty when none is left.
    Ref<Node> GetObj();

private:
    void SetParent(Node& obj, Node& root);

    Ref<Node> parentObj;
    std::vector<Ref<Node>> poolList;
};

class PoolSystem : public Singleton<PoolSystem> {
public:
    // An active object, or empty if there is no such template.
    static Ref<Node> GetObj(const std::string& path);
    // At once from the pool, else on a later frame.
    static void GetObjAsyn(const std::string& path, Callback<Ref<Node>> action);
    static void PushObj(const std::string& path, Ref<Node> obj);
    static void PushObjWait(const std::string& path, Ref<Node> obj, float time);

    static Ref<Node> Get(const std::string& path) { return GetObj(path); }
    template <class T>
    static Ref<T> Get(const std::string& path) {
        const Ref<Node> obj = GetObj(path);
        return obj ? obj->Get<T>() : nullptr;
    }

    static const engine::AudioClip* GetAudioClip(const std::string& path);
    static const Sprite* GetSprite(const std::string& path);

    void Recycle() override;

private:
    Ref<Node> TakePooled(const std::string& path);

    std::unordered_map<std::string, PoolData> poolDict;
    Ref<Node> poolObj;
};
