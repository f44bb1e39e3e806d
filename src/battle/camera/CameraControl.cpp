/*
 * Finds the virtual camera and the impulse source among its node's children on creation, and
 * passes follow targets and shakes straight on to them.
 */
#include "battle/camera/CameraControl.h"

#include "engine/render/Camera.h"

void CameraControl::OnCreated() {
    virtualCamera = GetNode().GetInChildren<engine::VirtualCamera>();
    impulseSource = GetNode().GetInChildren<engine::ImpulseSource>();
}

void CameraControl::Init(Ref<Node> FollowTagrte) {
    virtualCamera->SetFollow(FollowTagrte);
}

void CameraControl::Snake(Vec2 value) {
    impulseSource->GenerateImpulse(value);
}

void CameraControl::Snake(float value) {
    impulseSource->GenerateImpulse(value);
}
