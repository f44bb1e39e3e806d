/*
 * Answers the claim button, and a watched advertisement, with nothing but a tip.
 */
#include "world/events/UIFormActiveGame.h"

#include "data/config/GlobalSystem.h"
#include "ui/UISystem.h"

void UIFormActiveGame::OnAward() {
    UISystem::GetTip(GlobalSystem::String()._Text_Active_Game1);
}

void UIFormActiveGame::OrderAwardAD() {
    UISystem::GetTip(GlobalSystem::String()._Text_Active_Game2);
}
