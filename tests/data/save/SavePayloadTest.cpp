/*
 * Checks how loading copes with a damaged save: some damage is repaired, some is refused with an
 * exception, and whatever gets through must still be playable. The fixture fills the shared
 * Record() and keeps its written text in `good`. The tests either edit that text or spoil the live
 * record and write it out again, then load the result and look at the record. Their expected
 * values therefore depend on what the constructor sets up.
 */
#include "data/GameDataTest.h"
#include "data/Mutation.h"
#include "data/records/DataLevel.h"
#include "data/records/DataMap.h"
#include "data/save/SavePayload.h"

namespace {

class Payload : public GameDataTest {
protected:
    Payload() {
        // The skill test counts on three monsters from this setup: one in the party at level 5,
        // one in the box at level 9 and an egg's child at level 1.
        Record().InitEntity(0);
        Record().AddBox(Plain("熊小子", 9));
        Record().AddEgg(SaveEgg::New(1, Plain("萝卜兔", 1), 30, "", "", SaveItemEntityType::Default, ""));
        Record().GetPhoneVip(UIPhoneType::Egg);
        PlayerSystem::SetUnLockTree("草原", "村口", "果树");
        // Taken last, so that the text holds everything set up above.
        good = SavePayload::Write(Record());
    }

    // Changes the first occurrence only. If `from` is not in the text, replace throws
    // std::out_of_range, which is not a std::runtime_error, so an outdated case fails its test
    // instead of passing as a refused load.
    std::string With(const std::string& from, const std::string& to) const {
        return std::string(good).replace(good.find(from), from.size(), to);
    }

    // Replaces a plain value, so that the text stays JSON and the damage reaches the record.
    std::string WithAnyValueChanged(std::string text) const {
        static const Texts numbers = {"-1", "0", "4", "999", "2147483647", "-2147483648"};
        static const Texts others = {"null", "true", R"("")", R"("x")", R"("2147483647")", "[]", "{}", "[null]", "1.5"};
        // The empty box slots and the book are most of the text, and of little interest.
        const int box = static_cast<int>(text.find(R"({"Page":0,"Index":2,)"));
        // Nine times in ten the search starts before the third slot of page 0, otherwise in the
        // stretch about 220 to 20 characters from the end. The value changed is the one after the
        // next `":` found from there.
        const int at = Mathc::Random() < 0.9f ? Mathc::Random(0, box) : Mathc::Random(0, 200) + std::ssize(text) - 220;
        const size_t begin = text.find("\":", at) + 2, end = text.find_first_of(",}", begin);
        // A number is swapped for another number, such as 5 for 999, and anything else for an odd
        // value such as null or [], so both wrong ranges and wrong types come up.
        const bool isNumber = engine::ParseInt(text.substr(begin, end - begin)).has_value();
        return text.replace(begin, end - begin, Mathc::Random(isNumber ? numbers : others));
    }

    // What the screens and a battle do with a record.
    static void Play() {
        for (const SaveEntityPtr& monster : Record().Entitys()) {
            monster->Combat(true);
            monster->OrderExp(10, false);
            monster->ApplyShareExp();
            // A failed ASSERT only returns from Play, which must be void for that. The caller
            // wraps it in ASSERT_NO_FATAL_FAILURE to end the test as well.
            ASSERT_GT(monster->HP(), 0);
        }
        for (const SaveEggPtr& egg : Record().Eggs) egg->Touch(6);
        PlayerSystem::GetUnLockTree("草原", "村口", "果树", 3);
        PlayerSystem::OrderItem({SaveItem::New(10), SaveItem::New("治疗瓶", 1)});
        ASSERT_EQ(PlayerSystem::AddEntity(Plain("毛毛虫", 1), EntityCatchType::Lev1), AddEntityType::Bag);
        Record().ClearItem();
        Record().SortItem();
        Record().OrderEntityBox();
        GlobalCache::DayTimeEnd();
    }

    std::string good;
};

TEST_F(Payload, ValuesWithAnObviousReplacementAreRepaired) {
    Record().InitState();
    // Every case must load to this same state, whichever value was damaged. The last case swaps
    // the whole text for a bare version number, so absent fields have to come out as a new state
    // has them.
    const std::string sound = ESaveSystem::RecordJson();
    const std::pair<std::string, std::string> cases[] = {
        {R"("Set_FPS":2)", R"("Set_FPS":4)"},
        {R"("Set_Speed":0)", R"("Set_Speed":-1)"},
        {R"("Set_Speed":0)", R"("Set_Speed":3)"},
        {R"("Day":1,"Time")", R"("Day":-5,"Time")"},
        {R"("Page":9,"Index":31)", R"("Page":70,"Index":-2)"},
        {R"("Items":[)", R"("Items":[null,{"ID":"绝版的","Number":1},)"},
        {R"("HuluID":"木葫芦")", R"("HuluID":"绝版葫芦")"},
        {R"(,false],"_DD")", R"(],"_DD")"},
        {good, R"({"Version":1})"},
    };
    for (const auto& [from, to] : cases) {
        ESaveSystem::LoadPayload(With(from, to));
        EXPECT_EQ(ESaveSystem::RecordJson(), sound) << to;
    }
}

TEST_F(Payload, SkillsThatTheTableLacksAreDroppedInThePartyTheBoxAndAnEgg) {
    // Each species learns 撞击 at level 1 and 火拳 at level 5.
    const auto monsters = [] {
        // Looked up afresh on each call, because the monsters are compared after a load has
        // refilled the record. The order is party, box, egg, as in `kept`.
        const auto box =
            std::ranges::find_if(Record().EntityBox, [](const auto& slot) { return slot->Save != nullptr; });
        return std::array{Record().Entitys().at(0), (*box)->Save, Record().Eggs.at(0)->Child};
    };
    ASSERT_EQ(monsters()[0]->Level, 5);
    ASSERT_EQ(monsters()[1]->Level, 9);
    ASSERT_EQ(monsters()[2]->Level, 1);
    // What is saved on all three, and what each keeps.
    const std::pair<Texts, std::array<Texts, 3>> cases[] = {
        {{"x", "鼓劲", "丢果子", "疗伤"}, {{{"鼓劲", "疗伤"}, {"鼓劲", "疗伤"}, {"鼓劲", "疗伤"}}}},
        {{"x"}, {{{"火拳"}, {"火拳"}, {"撞击"}}}},
        {{}, {{{"火拳"}, {"火拳"}, {"撞击"}}}},
    };
    // Known skills stay in their saved order. When none is left, or none was saved, the monster
    // gets the latest skill its level allows: levels 5 and 9 have reached 火拳, while level 1 has
    // only 撞击.
    for (const auto& [saved, kept] : cases) {
        for (const SaveEntityPtr& monster : monsters()) monster->Skills = saved;
        ESaveSystem::LoadPayload(SavePayload::Write(Record()));
        for (int place = 0; place < 3; ++place) EXPECT_EQ(monsters()[place]->Skills, kept[place]) << place;
    }
}

// A new game stands on 村口, and its home is 村庄, where the cure centre is.
TEST_F(Payload, APositionThatNamesNoNodeIsMovedHomeOrElseToTheStart) {
    using Position = std::array<std::string, 5>;
    // Pointers into the live record, so the same list serves to read the position and to damage it
    // by index.
    const auto fields = [] {
        GlobalCacheData& record = Record();
        return std::array{&record.Level, &record.LevelNodeUI, &record.LevelNodeUI2, &record.LevelHome,
                          &record.LevelNodeHome};
    };
    const auto position = [&] {
        Position now;
        std::ranges::transform(fields(), now.begin(), [](const std::string* field) { return *field; });
        return now;
    };
    // The two differ only in the node fields, places 1 and 2. In the last three cases Level and
    // LevelNodeUI are intact, so the player stays at 村口 and just the damaged field is restored.
    const Position atHome = {"草原", "村庄", "村庄", "草原", "村庄"},
                   atStart = {"草原", "村口", "村口", "草原", "村庄"};
    ASSERT_EQ(position(), atStart);
    // The field by its place above, and what the file says.
    const std::pair<std::vector<std::pair<int, std::string>>, Position> cases[] = {
        {{{1, "x"}}, atHome},
        {{{0, "x"}}, atHome},
        {{{1, ""}}, atHome},
        {{{1, "医馆"}}, atHome},  // a stage, not a place to stand
        {{{1, "x"}, {4, "x"}}, atStart},
        {{{0, "x"}, {3, "x"}}, atStart},
        {{{3, "x"}}, atStart},
        {{{4, "医馆"}}, atStart},
        {{{2, "x"}}, atStart},
    };
    for (const auto& [damage, repaired] : cases) {
        // Starts from the sound text again, so that damage from the previous case does not add to
        // this one.
        ESaveSystem::LoadPayload(good);
        for (const auto& [field, value] : damage) *fields()[field] = value;
        ESaveSystem::LoadPayload(SavePayload::Write(Record()));
        EXPECT_EQ(position(), repaired) << damage.front().second;
        // The node moved to must also count as touched, under a key made of level and node, such
        // as 草原:村庄.
        EXPECT_NE(std::ranges::find(Record().MapTouchedNodes, "草原:" + Record().LevelNodeUI),
                  Record().MapTouchedNodes.end());

        // What the node screen looks up.
        const DataMap& map = *DataSystem::GetLevel()->Map();
        EXPECT_EQ(map.Now()->ID, Record().LevelNodeUI);
        map.NowNodes();
        map.NowNodeEvents();
        EXPECT_EQ(tips, Texts{}) << damage.front().second;
        // Emptied so that a tip from one case does not fail the next one too.
        tips.clear();
    }
}

TEST_F(Payload, DamageThatWouldHaveToBeGuessedAtIsRefused) {
    // The last case is balanced brackets nested 100000 deep. It has to end in an exception like
    // the others, not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"("_DD":"2999")", R"("_DD":"很多")"},
        {R"("Page":-1,"Index":4)", R"("Page":-1,"Index":5)"},
        {R"("Page":-1,"Index":4)", R"("Page":-1,"Index":3)"},
        {R"({"Index":4,"ID":""})", "null"},
        {R"("SlotIndex":1)", R"("SlotIndex":5)"},
        {R"("EntityBox":[)", R"("EntityBox":[{},)"},
        {R"("Version":1)", R"("Version":)" + std::string(100000, '[') + std::string(100000, ']')},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_THROW(ESaveSystem::LoadPayload(With(from, to)), std::runtime_error) << from;
        // A refused load must leave no trace: the record still writes exactly the text it had
        // before, so nothing may be applied ahead of the error.
        EXPECT_EQ(SavePayload::Write(Record()), good);
    }
}

TEST_F(Payload, AnyTextIsEitherRefusedOrPlayable) {
    int played = 0;
    for (int run = MutationCount(200); run > 0; --run) {
        // Every fourth run damages the raw text, which tests the parser too; the others change two
        // values. Each run starts from `good`, so what Play did to the record earlier does not
        // matter.
        const std::string text = run % 4 == 0 ? Mutated(good, {"null", "-", "9999999999", "{", "]", "\""})
                                              : WithAnyValueChanged(WithAnyValueChanged(good));
        try {
            ESaveSystem::LoadPayload(text);
        } catch (const std::runtime_error&) {
            // Only this kind of exception counts as a refusal; another type escapes and fails the
            // test.
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(Play()) << text;
        ASSERT_EQ(tips, Texts{}) << text;
        ++played;
    }
    // Without this the test would also pass if every text were refused and Play never ran.
    EXPECT_GT(played, 0);
}

}  // namespace
