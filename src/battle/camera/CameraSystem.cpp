/*
 * Collects the scene's camera controls and gives them all the same target, or none in roam view.
 * Init empties the list and Inited fills it, so a mode set in between reaches no control.
 * LockCursor is only a wish until VSLateUpdate passes it on.
 */
#include "battle/camera/CameraSystem.h"

#include "battle/camera/CameraControl.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "frame/helpers/LC.h"

Ref<engine::Camera> CameraSystem::Camera() {
    return engine::Camera::Main();
}

Ref<Node> CameraSystem::CameraTF() {
    return Camera() ? &Camera()->GetNode() : nullptr;
}

void CameraSystem::Inited() {
    Singleton::Inited();
    InitCamera();
    SetCameraOfRoamView();
}

void CameraSystem::InitCamera() {
    LC::P("InitCamera");
    operationControls = engine::World::FindAll<CameraControl>();
}

void CameraSystem::SetCameraOfRoamView() {
    LockCursor = false;
    followType = CameraFollowType::RoamView;
    for (const auto& control : operationControls) control->Recycle();
}

void CameraSystem::SetCameraOfThirdPerson(Ref<Node> FollowTagrte, OperateControlType type) {
    LC::P("SetCameraOfThirdPerson");
    LockCursor = false;
    controlType = type;
    followType = CameraFollowType::ThirdPerson;
    for (const auto& control : operationControls) control->Init(FollowTagrte);
}

void CameraSystem::VSLateUpdate() {
    // The platform is told only when its state differs from the wanted one, not on each frame.
    if (engine::Platform::IsCursorLocked() != LockCursor) engine::Platform::SetCursorLocked(LockCursor);
}

void CameraSystem::Recycle() {
    Singleton::Recycle();
    operationControls.clear();
}
