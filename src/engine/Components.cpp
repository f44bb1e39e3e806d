/*
 * Hands the engine's rendering, animation, audio and physics component types to the template
 * registry in two batches, then lets the widgets add themselves through a function of their own.
 */
#include "engine/Components.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/widgets/Widget.h"

namespace engine {

void RegisterEngineComponents() {
    Templates::Register<SpriteRenderer, MeshRenderer, LineRenderer, ParticleSystem, SortingGroup, GlobalLight>();
    Templates::Register<Camera, VirtualCamera, ImpulseSource, Animator, AudioSource, Collider>();
    RegisterWidgets();
}

}  // namespace engine
