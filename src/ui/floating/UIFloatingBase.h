// A panel that floats over the screens and the battle: at the pointer, at a fixed point, centred or beside a target.
// It keeps itself inside the safe area. Points are screen pixels unless they are said to be in the world.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

BOOST_DEFINE_ENUM_CLASS(UIFloatTFType, Mouse, Fixed, Center, Target)

class UIFloatingBase : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    int GetID() const { return InstanceId(); }

    virtual void Init(UIFloatTFType type);
    // Follows the pointer or the target; in the other modes the panel stays where it was put.
    virtual void Refresh();
    // Beside the pointer.
    virtual void SetPosition(Vec2 point);
    // At a point of the world.
    virtual void SetPositionWord(Vec2 point);
    // Parks the panel out of sight until the next Refresh.
    virtual void SetPositionTarget(Ref<Node> newTarget);
    virtual void SetPositionTarget();
    void SetPositionCorrect(Vec2 point);
    // Returns the panel to the pool of its class.
    virtual void Push();

    std::string ID;  // its key in UIFloatingSystem, if it has one

protected:
    // Wraps an action so that it is dropped once the panel has gone back to the pool, even if it was reused since.
    Action WhileShown(std::function<void()> action);
    // Ends this showing. False if it had ended already.
    bool EndShowing();

    Vec2 Offset{8, -8};
    UIFloatTFType Type = UIFloatTFType::Center;
    Vec2 FixedPosition{0};
    bool IsRePosition = false;
    Ref<Node> target;

private:
    int showing = 0;
};
