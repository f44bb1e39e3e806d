// Stands in for the monster screens: it notes what was opened and leaves each form for the test to close.
#pragma once

#include "ui/MonsterScreens.h"
#include "ui/UISystem.h"
#include "ui/forms/UIFormFloatCall.h"

class FakeMonsterScreens : public MonsterScreens {
public:
    FakeMonsterScreens() { Connect(this); }
    ~FakeMonsterScreens() override { Connect(nullptr); }

    Ref<UIFormFloatCall> OpenInfo(const SaveEntityPtr&, const EntityInfoOptions& options) override {
        lastOptions = options;
        return Open("info");
    }
    Ref<UIFormFloatCall> OpenSkill(const SaveEntityPtr&, const std::string& skill) override { return Open(skill); }
    Ref<UIFormFloatCall> OpenEvolve(const SaveEntityPtr&) override { return Open("evolve"); }

    // Closes forms for as long as closing one opens the next.
    void CloseAll() {
        while (const auto form = std::exchange(open, nullptr)) form->OnClose();
    }

    std::vector<std::string> opened;
    EntityInfoOptions lastOptions;
    bool isBroken = false;

private:
    Ref<UIFormFloatCall> Open(const std::string& what) {
        if (isBroken) throw std::runtime_error("the form is broken");
        opened.push_back(what);
        return open = Node::Create(what)->Add<UIFormFloatCall>();
    }

    Ref<UIFormFloatCall> open;
};
