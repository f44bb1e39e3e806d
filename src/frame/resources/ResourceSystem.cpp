/*
 * Maps each loadable type to its engine lookup: nodes are instantiated from templates, while
 * sprites and clips are found as shared assets.
 */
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

std::shared_ptr<void> ResourceSystem::ReadAhead(std::vector<std::string> paths) {
    // A future from std::async waits in its destructor, so releasing the last copy of the answer
    // blocks until the worker is done.
    return std::make_shared<std::future<void>>(std::async(std::launch::async, [paths = std::move(paths)] {
        for (const std::string& path : paths) engine::Templates::Find(path);
    }));
}
