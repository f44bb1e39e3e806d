/*
 * Clones a hidden template under the template's own parent and keeps the clones in Objs until they
 * are removed, destroyed or recycled.
 */
#include "frame/helpers/EntityPoolControl.h"

EntityPoolControl::EntityPoolControl(Ref<Node> pref) : Pref(pref), parent(pref->Parent()) {
    Pref->SetActive(false);
    Pref->SetName("pref");
}

Ref<Node> EntityPoolControl::Get() {
    const Ref<Node> obj = Pref->Clone(parent);
    obj->SetActive(true);
    Objs.push_back(obj);
    return obj;
}

void EntityPoolControl::Destroy(Ref<Node> obj) {
    Remove(obj);
    if (obj) obj->Destroy();
}

void EntityPoolControl::Recycle() {
    // Objs is already empty when the first row is destroyed.
    for (const Ref<Node>& obj : std::exchange(Objs, {})) {
        if (obj) obj->Destroy();
    }
}
