#include "frame/resources/ResourceSystem.h"

#include <future>

#include "engine/resources/Templates.h"

template <>
Ref<Node> ResourceSystem::Load<Node>(const std::string& path) {
    return engine::Templates::Instantiate(path);
}

template <>
const Sprite* ResourceSystem::Load<Sprite>(const std::string& path) {
    return engine::Resources::FindSprite(path);
}

template <>
const engine::AudioClip* ResourceSystem::Load<engine::AudioClip>(const std::string& path) {
    return engine::Resources::FindClip(path);
}

std::shared_ptr<void> ResourceSystem::ReadAhead(const std::string& path) {
    // A faulty template is reported by the load that follows.
    return std::make_shared<std::future<void>>(
        std::async(std::launch::async, [path] { engine::Templates::Find(path); }));
}
