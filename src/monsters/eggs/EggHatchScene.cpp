/*
 * Puts an egg, its hatchling and a title on screen, then leaves the timing to messages, the last
 * of which hides the scene and runs the caller's callback.
 */
#include "monsters/eggs/EggHatchScene.h"

#include "data/Format.h"
#include "data/monster/SaveEntity.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"

void EggHatchScene::Bind(engine::Binder& bind) {
    bind("ImageEgg", ImageEgg);
    bind("ImageChild", ImageChild);
    bind("TextName", TextName);
}

void EggHatchScene::Play(const Sprite* egg, SaveEntity& child, Action onEnd) {
    End();
    call = std::move(onEnd);
    ImageEgg->SetSprite(egg);
    ImageChild->SetSprite(child.Icon());
    TextName->SetText(Format("{0}出壳啦！", child.Name()));
    GetNode().SetActive(true);
}

bool EggHatchScene::OnMessage(std::string_view message) {
    if (message == "Sound") {
        AudioSystem::PlayUI("孵化", 1, 0);
    } else if (message == "End") {
        End();
    } else {
        return false;
    }
    return true;
}

void EggHatchScene::End() {
    GetNode().SetActive(false);
    // The callback is taken out before it runs, so a repeated End cannot run it twice, and one
    // that it stores by calling Play is kept.
    std::exchange(call, nullptr)();
}
