// The base of everything that answers the pointer. The node's rectangle is the tap area, and the pressed and
// disabled looks are laid over the whole branch as it is drawn, leaving the nodes' own scales and tints alone.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class Control : public Component, public Widget {
public:
    // Shrink also darkens. None is for unseen tap areas and full-screen ones.
    enum class PressLook { Shrink, Darken, None };
    BOOST_DESCRIBE_NESTED_ENUM(PressLook, Shrink, Darken, None)

    void Bind(Binder& bind) override;
    Widget* AsWidget() final { return this; }

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }
    // The pointer went down on it and is still there.
    bool IsPressed() const;

    void AffectLook(Placement& placement) const override;
    bool CatchesTaps() const override { return true; }

    // Points are screen pixels. A press ends in a tap unless it became a drag or left the control.
    virtual void OnPointerDown(Vec2) {}
    virtual void OnPointerUp() {}
    virtual void OnTap(Vec2) {}
    // A drag goes to the nearest control at or above the pressed one that takes its direction; so does the wheel.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*step*/) {}
    virtual void OnDragEnd() {}
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    explicit Control(PressLook pressLook = PressLook::Shrink) : pressLook(pressLook) {}

    Vec2 ToLocal(Vec2 point) const { return GetNode().WorldTransform().Inverse().Point(point); }

    bool greysWhenDisabled = true;

private:
    PressLook pressLook;
    bool isInteractable = true;
};

}  // namespace engine
