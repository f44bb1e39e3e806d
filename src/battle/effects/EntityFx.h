// Decorative motions for a part of a monster's model: one swings, the other circles and floats. They run on frame
// time and have no say in the battle.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"

class EntityBase;

class EntityFxBase : public engine::Component {
public:
    virtual void Init(EntityBase& owner);
    virtual void VSUpdate();

    void Bind(engine::Binder& bind) override;

protected:
    virtual void VSUpdate2() = 0;
    SaveEntityPtr save() const;
    // Larger on a boss.
    float Size() const;

private:
    Ref<Node> ModTF;
    std::vector<Ref<Node>> Mods;  // the ordinary look, then the star one
    Ref<EntityBase> entity;
    float timer = 0;
    float timerInterval = 0.01f;
};

class EntityFxBD : public EntityFxBase {
public:
    // Out to `swingAngle` and back once a cycle.
    static float CalculateWiperZRotation(float swingAngle, float currentTime, float cycleTime);

    void Bind(engine::Binder& bind) override;

private:
    void VSUpdate2() override;

    float swingAngle = 10;
    float cycleTime = 2;
    float _runTime = 0;
};

class EntityFxSRS : public EntityFxBase {
public:
    static Vec2 GetEllipsePosition(Vec2 center, float width, float height, float t);
    static Vec2 GetWaveFloatPosition(Vec2 offset, float floatHeight, float floatSpeed);

    float Width() const { return width * Size(); }
    float Height() const { return height * Size(); }
    float FloatHeight() const { return floatHeight * Size(); }

    void Bind(engine::Binder& bind) override;

private:
    void VSUpdate2() override;

    Ref<Node> Center;
    float width = 8, height = 4, speed = 5;
    float Timer = 0;  // how far round the orbit, from 0 to 1
    float floatHeight = 2, floatSpeed = 5;
    Vec2 offset{0};
};
