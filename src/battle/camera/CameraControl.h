// A scene's handle on its virtual camera, which can follow a node and be shaken.
#pragma once

#include "frame/Prelude.h"

namespace engine {
class ImpulseSource;
class VirtualCamera;
}  // namespace engine

class CameraControl : public engine::Component {
public:
    void Init(Ref<Node> FollowTagrte);
    // Stops following.
    void Recycle() { Init(nullptr); }
    void Snake(Vec2 value);
    // The source's own impulse, this many times as strong.
    void Snake(float value);

    void OnCreated() override;

private:
    Ref<engine::VirtualCamera> virtualCamera;
    Ref<engine::ImpulseSource> impulseSource;
};
