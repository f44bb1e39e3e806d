// The game with an egg house that has already told its story, and a pair that can breed: an evolved bear and a fox,
// who differ in every way that a child can inherit.
#pragma once

#include "MonsterFixture.h"
#include "monsters/eggs/UIFormEntityEgg.h"

// Prepares a fresh save for breeding and gives the tests short moves for the egg house. The
// constructor puts two parents in the party, and AddEgg and PassHours then change eggs and time in
// the record directly, without any form. Card, Icon and Panel only build control names, which the
// tapping helpers and the tests use. PickParents needs the breeding form to be open, and Choose
// and Lock work on its lists after that.
class EggFixture : public MonsterFixture {
protected:
    using Gender = DataEntityGenderType;
    using Stat = DataEntityType;

    explicit EggFixture(int width = 1920, int height = 1080) : MonsterFixture(width, height) {
        Record().InitSelect = 0;
        Record().IsEggPlot = true;
        // With no money, a price can only be met by an advertisement until a test sets an amount.
        Record().SetDD(0);
        // The first two values are HP and attack: father 5 and 16, mother 12 and 4, so each parent
        // is better at one.
        father = AddParent("熊教头", Gender::Man, {5, 16, 9, 3, 8, 12});
        father->Skills = {"十八连环掌", "啃咬"};
        father->SetTalents({"201", "110", "111"});
        father->SetTalent2("509");
        mother = AddParent("苏苏", Gender::Woman, {12, 4, 9, 15, 2, 16});
        mother->Skills = {"丢果子", "飞叶", "风刃"};
        mother->SetTalents({"111", "400", "110"});
    }

    static SaveEntityPtr AddParent(const std::string& species, Gender gender, std::array<int, 6> values = {}) {
        const SaveEntityPtr monster = AddMonster(species, 20);
        monster->SetIndData(Stat::TypeGender, EnumName(gender));
        for (const Stat stat : EntityStats) monster->SetIndData(stat, values[StatIndex(stat)]);
        return monster;
    }

    static SaveEggPtr AddEgg(int slot, int hours, const std::string& species = "萝卜兔",
                             SaveItemEntityType kind = SaveItemEntityType::Default) {
        const SaveEggPtr egg = SaveEgg::New(slot, SaveEntity::New(species, 1), hours, species, species, kind, "");
        Record().AddEgg(egg);
        return egg;
    }

    static void PassHours(int hours) {
        // Hours end one at a time, so whatever happens at an hour's end happens for each; zero
        // passes none.
        for (; hours > 0; --hours) GlobalCache::DayTimeEnd();
    }

    static std::string Card(int slot, std::string_view part) {
        return fmt::format("UIFormEntityEgg.Items[{}].{}", slot, part);
    }
    static std::string Icon(int index) { return fmt::format("UIFormEntityEggEntity.Items[{}].Button", index); }
    static std::string Panel(std::string_view part) { return fmt::format("UIFormEntityEggSelect.{}", part); }

    // The picker starts on the first monster that will do.
    void PickParents() {
        for (const char* card : {"Items[0].ButtonSelect", "Items[1].ButtonSelect"}) {
            game.Tap(Panel(card));
            game.Tap("UITipEntitySelect.ButtonEnter");
        }
    }

    void Choose(std::string_view drop, std::string_view entry) {
        game.Tap(Panel(drop));
        TapText(entry);
    }

    void Lock(std::string_view drop, std::string_view entry) {
        // The choice alone locks nothing: it opens a question, and the second tap agrees to use
        // the item.
        Choose(drop, entry);
        TapText("使用道具");
    }

    void WatchAd() {
        TapText("看广告");
        game.Until("AdInterlude.ButtonClaim");
        game.Tap("AdInterlude.ButtonClaim");
        game.Wait(0.5f);
    }

    SaveEntityPtr father, mother;
};
