/*
 * Brings the game up in a fixed order: the random seed, the template components, the connected
 * layers, then the request for the first scene.
 */
#include "app/Game.h"

#include "app/Systems.h"
#include "engine/scene/World.h"
#include "frame/helpers/Mathc.h"
#include "monsters/MonsterForms.h"
#include "ui/UIDataScreens.h"
#include "ui/battle/UIBattleScreens.h"
#include "world/store/StoreForms.h"

namespace {

template <class Implementation>
void Connect() {
    // Static, so the pointer handed to Connect stays valid after this function returns.
    static Implementation implementation;
    Implementation::Connect(&implementation);
}

}  // namespace

void Game::Start(std::optional<std::uint64_t> seed, std::string_view scene) {
    if (seed) Mathc::Seed(*seed);
    RegisterComponents();

    Connect<GameHost>();
    Connect<UIDataScreens>();
    Connect<UIBattleScreens>();
    Connect<MonsterForms>();
    Connect<StoreForms>();

    engine::World::LoadScene(scene);
}
