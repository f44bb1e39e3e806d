// Gives the rest of the game the main camera, and drives the scene's camera controls and the cursor lock.
// The battle's camera stands still: nothing there asks it to follow or to shake.
#pragma once

#include "frame/Singleton.h"

class CameraControl;

namespace engine {
class Camera;
}

enum class OperateControlType { Walk, Car };
enum class CameraFollowType { RoamView, ThirdPerson };

class CameraSystem : public Singleton<CameraSystem> {
public:
    inline static bool LockCursor = false;

    // Both are empty in a scene without a camera.
    static Ref<engine::Camera> Camera();
    static Ref<Node> CameraTF();

    void SetCameraOfRoamView();
    void SetCameraOfThirdPerson(Ref<Node> FollowTagrte, OperateControlType type);

    void Init() override { operationControls.clear(); }
    void Inited() override;
    void VSLateUpdate() override;
    void Recycle() override;

private:
    void InitCamera();

    std::vector<Ref<CameraControl>> operationControls;
    OperateControlType controlType = OperateControlType::Walk;
    CameraFollowType followType = CameraFollowType::RoamView;
};
