/*
 * Takes a pool path and a delay from its bindings and files its own node under that path once the
 * delay ends.
 */
#include "frame/resources/DelayPush.h"

#include "frame/resources/PoolSystem.h"

void DelayPush::Bind(engine::Binder& bind) {
    bind("path", path);
    bind("time", time);
}

void DelayPush::OnEnabled() {
    Delay(time, [this] { PoolSystem::PushObj(path, GetNode()); });
}
