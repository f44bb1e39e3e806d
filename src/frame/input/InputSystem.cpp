/*
 * Restores the default bindings on Init, and switches input on in Inited and off in Recycle.
 */
#include "frame/input/InputSystem.h"

void InputSystem::Init() {
    Data = {};
}

void InputSystem::Inited() {
    Singleton::Inited();
    IsInputEnable = true;
}

void InputSystem::Recycle() {
    Singleton::Recycle();
    IsInputEnable = false;
}
