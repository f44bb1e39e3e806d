// Builds the rows of a list by cloning one node of the template, which stays hidden where the rows are to appear.
// Rows are never reused: a rebuild is Recycle, then one Get for each row.
#pragma once

#include "frame/Prelude.h"

class EntityPoolControl {
public:
    EntityPoolControl() = default;
    explicit EntityPoolControl(Ref<Node> pref);
    template <std::derived_from<engine::Component> T>
    explicit EntityPoolControl(const Ref<T>& pref) : EntityPoolControl(Ref<Node>(pref->GetNode())) {}

    // Destroys the present rows, if any, and starts an empty list on `pref`, a node or a component.
    template <class T>
    void Reset(const Ref<T>& pref) {
        Recycle();
        *this = EntityPoolControl(pref);
    }

    Ref<Node> Get();
    template <class T>
    Ref<T> Get() {
        return Get()->GetInChildren<T>(engine::Hidden::Include);
    }

    // Forgets a row but lets it live.
    void Remove(Ref<Node> obj) { std::erase(Objs, obj); }
    void Destroy(Ref<Node> obj);
    void Recycle();

    std::vector<Ref<Node>> Objs;

private:
    Ref<Node> Pref, parent;
};
