// The components that templates may use, listed layer by layer.
#pragma once

void RegisterFrameComponents();
void RegisterBattleComponents();
void RegisterInterfaceComponents();
void RegisterMonsterComponents();
void RegisterWorldComponents();
