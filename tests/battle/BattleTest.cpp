/*
 * Builds battles out of fixture records and puts monsters on the field for the tests that derive
 * from the fixture. The first battle fills a temporary asset folder, which later ones reuse. The
 * fixture connects itself as the battle's screens, so what the battle would display is gathered in
 * one list until the next restart clears it.
 */
#include "battle/BattleTest.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "support/TestMain.h"

namespace fs = std::filesystem;
using Records = nlohmann::ordered_json;

namespace {

// A fixture file lists records by kind and ID. Each is laid over the "*" of its kind in Defaults.json.
void WriteRecords(const TempFolder& root) {
    const fs::path folder = TestsFolder() / "battle/fixtures";
    const auto read = [](const fs::path& file) { return Records::parse(engine::ReadFile(file).value()); };
    Records all = Records::object();
    // Several files may add to one kind, as patches merge objects key by key. Directory order is
    // unspecified, so two files must not give one field different values.
    for (const auto& file : fs::directory_iterator(folder)) all.merge_patch(read(file));

    for (const auto& [kind, records] : all.items()) {
        for (const auto& [id, changes] : records.items()) {
            if (id == "*") continue;
            Records record = records.value("*", Records::object());
            // By the rules of a merge patch, a null removes the default's field and an array
            // replaces the default's whole array.
            record.merge_patch(changes);
            // Set last, so that the key wins over an ID in the defaults.
            record["ID"] = id;
            root.Write(fs::path("Data") / kind / (id + ".json"), record.dump());
        }
    }
}

// The game's assets, with the fixtures as their records.
const fs::path& FixtureAssets() {
    static const TempFolder root;
    // The folder is filled once per process; a non-empty one is ready.
    if (!fs::is_empty(root.path)) return root.path;
    for (const auto& entry : fs::directory_iterator(engine::Platform::AssetFolder())) {
        // "Data" is not linked, since records written through a link would land in the real
        // assets.
        if (entry.path().filename() != "Data") fs::create_symlink(entry, root.path / entry.path().filename());
    }
    WriteRecords(root);
    return root.path;
}

}  // namespace

BattleTest::BattleTest() {
    Connect(this);
    Restart();
}

BattleTest::~BattleTest() {
    EXPECT_EQ(battle->Errors, Texts{});
    Connect(nullptr);
}

void BattleTest::Restart(std::uint64_t seed) {
    // The destructor sees only the last battle, so the errors of one being replaced are checked
    // here.
    if (battle) {
        EXPECT_EQ(battle->Errors, Texts{});
    }
    // The old battle is destroyed before the new one is built; keep no references to its monsters
    // across this call.
    battle.emplace(seed, FixtureAssets());
    battle->Errors.clear();
    shown.clear();
    isPaused = false;
}

SaveEntityPtr BattleTest::Plain(Texts skills, const std::string& species, int level) {
    SaveEntityPtr monster = SaveEntity::New(species, level);
    monster->Skills = std::move(skills);
    monster->SetTalents({});
    monster->SetTalent2("0");
    for (const DataEntityType stat : EntityStats) monster->SetIndData(stat, 0);
    monster->InitData();
    return monster;
}

EntityBase& BattleTest::Field(const SaveEntityList& party) {
    battle->SetParty(party);
    battle->StartEmpty();
    EntityBase& entity = AwaitSendOut();
    entity.OrderSetPosition({0, 0});
    return entity;
}

EntityBase& BattleTest::AwaitSendOut() {
    RunUntil(PlayerSystem::IsLocal);
    return *Side().Entity();
}

EntityBase& BattleTest::Dummy(Vec2 point, const SaveEntityPtr& save) {
    save->SetIndData(DataEntityType::Master, 0);
    return Pin(*EnemySystem::CreateEnemy(save, point));
}

EntityBase& BattleTest::Pin(EntityBase& entity) {
    entity.Save->AddBuff("Cure=Lock=眩晕=0=1=9999");
    return entity;
}

void BattleTest::ShowHP(Vec2, int value, DataAttackType, const std::string& info) {
    // The sign is written for gains too: 5 without a label reads "+5".
    shown.push_back(fmt::format("{}{:+}", info, value));
}

Ref<Node> BattleTest::GetFloatingText(Vec2, const std::string& text) {
    shown.push_back(text);
    // The caller needs a node to work with; PushFloatingText destroys it when it is handed back.
    return Node::Create(text);
}
