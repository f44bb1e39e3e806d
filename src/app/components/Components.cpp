/*
 * Runs the five layer lists one after another, as the definition of Game::RegisterComponents.
 */
#include "app/components/Components.h"

#include "app/Game.h"

void Game::RegisterComponents() {
    RegisterFrameComponents();
    RegisterBattleComponents();
    RegisterInterfaceComponents();
    RegisterMonsterComponents();
    RegisterWorldComponents();
}
