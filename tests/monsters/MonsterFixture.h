// The game on a new save, with short ways to fill the box and to open the monster screens as their openers do.
#pragma once

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/save/ESaveSystem.h"
#include "monsters/cure/UIFormCure.h"
#include "support/GameFixture.h"
#include "ui/UISystem.h"

class MonsterFixture : public GameFixture {
protected:
    using GameFixture::GameFixture;
    using Names = std::vector<std::string>;

    template <class Form>
    static Ref<Form> Open() {
        const auto form = UISystem::OpenForm<Form>();
        form->Init();
        return form;
    }

    // As the bag does it.
    static Ref<UIFormCure> UseItem(const std::string& id, int number, bool opensDetail = false) {
        AddItem(id, number);
        const auto form = UISystem::OpenForm<UIFormCure>();
        form->Init(*std::ranges::find(Record().Items, id, &SaveItem::ID), opensDetail);
        return form;
    }

    static SaveEntityPtr& BoxSlot(int page, int index) {
        return Record().EntityBox.at(page * GlobalSystem::Data().Player_Entity_Box_Number + index)->Save;
    }

    static SaveEntityPtr AddToBox(const std::string& species, int page, int index) {
        const SaveEntityPtr monster = AddMonster(species);
        Record().RemoveEntity(monster);
        return BoxSlot(page, index) = monster;
    }

    // The party that a crash at this moment would leave in the file. It replaces the record.
    static SaveEntityList SavedParty() {
        ESaveSystem::Drain();
        ESaveSystem::Load();
        return Record().Entitys();
    }

    // Answers the message box on top, which must say that.
    void Dismiss(std::string_view text) {
        ExpectText(text);
        game.Tap("UITipHint.ButtonClose");
    }
};
