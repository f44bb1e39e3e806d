/*
 * Clones rows from a hidden template into the template's own parent and tracks them, so that
 * Recycle can destroy them together.
 */
#include "ui/forms/EntityPoolControl.h"

EntityPoolControl::EntityPoolControl(Ref<Node> pref) : Pref(pref), parent(pref->Parent()) {
    Pref->SetActive(false);
    Pref->SetName("pref");
}

Ref<Node> EntityPoolControl::Get() {
    const Ref<Node> row = Pref->Clone(parent);
    Objs.push_back(row);
    // The template is inactive, so its copy is switched on here.
    row->SetActive(true);
    return row;
}

void EntityPoolControl::Destroy(Ref<Node> obj) {
    Remove(obj);
    if (obj) obj->Destroy();
}

void EntityPoolControl::Recycle() {
    for (const Ref<Node>& row : std::exchange(Objs, {})) {
        if (row) row->Destroy();
    }
}
