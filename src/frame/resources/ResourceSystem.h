// Loads assets by resource path. A template gives a new copy of its object; a missing asset gives nothing.
#pragma once

#include "frame/Singleton.h"

class ResourceSystem : public Singleton<ResourceSystem> {
public:
    // What loading a Node, a Sprite or an AudioClip answers.
    template <class T>
    using Loaded = std::conditional_t<std::is_same_v<T, Node>, Ref<Node>, const T*>;

    template <class T>
    static Loaded<T> Load(const std::string& path);

    // Parses templates one after another on a worker thread, for as long as the answer is kept, so that loading them
    // later finds them ready. A faulty template is reported by the load that follows.
    static std::shared_ptr<void> ReadAhead(std::vector<std::string> paths);

    // Calls `action` once, on a later frame.
    template <class T>
    static void LoadAsyn(const std::string& path, Callback<Loaded<T>> action) {
        Instance()->StartTask(LoadLater<T>(path, std::move(action)));
    }

private:
    template <class T>
    static engine::Task LoadLater(std::string path, Callback<Loaded<T>> action) {
        const std::shared_ptr<void> reading = std::is_same_v<T, Node> ? ReadAhead({path}) : nullptr;
        co_await engine::NextFrame{};
        if (action) action(Load<T>(path));
    }
};

template <>
Ref<Node> ResourceSystem::Load<Node>(const std::string& path);
template <>
const Sprite* ResourceSystem::Load<Sprite>(const std::string& path);
template <>
const engine::AudioClip* ResourceSystem::Load<engine::AudioClip>(const std::string& path);
