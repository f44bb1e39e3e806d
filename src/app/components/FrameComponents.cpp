/*
 * Registers the components of the frame layer with Templates: the game system, audio,
 * advertisements, small function components and looping animations. RegisterComponents calls it
 * before the other layers.
 */
#include "app/components/Components.h"
#include "engine/resources/Templates.h"
#include "frame/GameSystem.h"
#include "frame/ads/ADSystem.h"
#include "frame/ads/AdController.h"
#include "frame/ads/OfflineAdProvider.h"
#include "frame/audio/AudioControl.h"
#include "frame/components/Functions.h"
#include "frame/components/LoopingAnimations.h"
#include "frame/components/SceneLoopControl.h"
#include "frame/components/ScreenFit.h"
#include "frame/resources/DelayPush.h"

using engine::Templates;

void RegisterFrameComponents() {
    Templates::Register<GameSystem, AudioControl, DelayPush>();
    // AdInterlude has no include of its own name; it comes in through one of the headers above.
    Templates::Register<ADSystem, AdController, OfflineAdProvider, AdInterlude>();
    Templates::Register<FunctionBase, FunctionDisplay, FunctionDisplayOfPoolPush, FunctionStart, FunctionTip>();
    Templates::Register<FunctionUIAutoSize, SceneLoopControl>();
    Templates::Register<AnimationMove, AnimationRotate, AnimationScale, AnimationColorRandom>();
}
