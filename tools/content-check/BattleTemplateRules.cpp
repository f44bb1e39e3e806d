/*
 * Checks that the templates a battle loads exist and, for monsters, spawn areas, the gourd and the
 * main scene, that their element trees hold what the battle relies on. CheckBattleTemplates picks
 * the paths and hands them with a matching check to WithTemplate, which reports a missing template
 * and otherwise runs the check on the root element. Those checks gather elements by tag with All
 * and read them through Attribute. CheckEffects looks into no tree: it builds paths from the
 * config and the spawn table and asks for a template at each.
 */
#include "content-check/Rules.h"
#include "data/config/GlobalSystem.h"
#include "engine/resources/Templates.h"
#include "frame/PathData.h"

using engine::Element;

namespace {

using Elements = std::vector<const Element*>;

// An absent attribute reads as an empty string, so callers cannot tell it from one that is present
// but empty.
std::string Attribute(const Element& element, std::string_view name) {
    const std::string* value = element.Find(name);
    return value ? *value : "";
}

// Those with a tag, at or below an element.
Elements All(const Element& element, std::string_view tag) {
    // An element comes before its descendants and children keep their order, so a search through
    // the result meets the first match in the document first.
    Elements found;
    if (element.tag == tag) found.push_back(&element);
    for (const auto& child : element.children) std::ranges::copy(All(*child, tag), std::back_inserter(found));
    return found;
}

template <class Check>
void WithTemplate(const Report& report, const std::string& path, Check check) {
    // A missing template is reported here. The check below is then skipped, as there is no root to
    // give it.
    report.RequireTemplate(path);
    report.Run([&](const Report&) {
        if (const auto root = engine::Templates::Find(path)) check(report.At("template", path), *root);
    });
}

// An area hit strikes once for each collider.
void CheckBody(const Report& at, const Element& body) {
    at.Require(All(body, "Collider").size() == 1, "a monster has exactly one collider");
}

void CheckSpawnArea(const Report& at, const Element& spawn) {
    at.Require(!All(spawn, "Collider").empty(), "needs a collider, which is its area");
}

// Without these events no monster is ever sent out or caught.
void CheckGourd(const Report& at, const Element& gourd) {
    const struct {
        const char* state;
        std::vector<std::string> events;
        bool loops;
    } needs[] = {
        {"1", {".EntityPush", ".AnimOver"}, false},
        {"2", {".EntityGet", ".AnimOver"}, false},
        {"3", {".AnimCatch"}, true},
    };
    const Elements clips = All(gourd, "clip");
    for (const auto& need : needs) {
        const Report place = at.At("state", need.state);
        const auto clip =
            std::ranges::find_if(clips, [&](const Element* c) { return Attribute(*c, "state") == need.state; });
        // Without a clip the iterator is the end of the list, so the tests below must not touch
        // it.
        if (!place.Require(clip != clips.end(), "has no clip")) continue;
        std::string sent;
        // Two events give ".EntityPush .AnimOver ". The space after each name is part of the
        // search below, so a longer name such as ".AnimOverAll" does not pass for ".AnimOver".
        for (const Element* event : All(**clip, "event")) sent += Attribute(*event, "send") + " ";
        for (const std::string& event : need.events)
            place.Require(sent.find(event + " ") != std::string::npos, "must send " + event);
        place.Require(!need.loops || Attribute(**clip, "loop") == "true", "must loop");
    }
}

void CheckBattleScene(const Report& at, const Element& scene) {
    int maps = 0;
    for (const Element* field : All(scene, "SceneRendererData")) {
        // A match adds 1, anything else 0. The two lists below are demanded whatever the name is.
        maps += Attribute(*field, "name") == "LevelData";
        for (const char* list : {"Colors", "Audios"}) {
            at.Require(engine::SplitWords(Attribute(*field, list)).size() == 3,
                       fmt::format("{} needs three {}", field->where, list));
        }
    }
    // Compares counts alone: spare entries are allowed, and none is matched to a particular map.
    at.Require(maps >= DataSystem::DictMap().Count(), "needs a LevelData for each map");
}

// The battle skips a missing effect without a word, so nothing else would notice.
void CheckEffects(const Report& at) {
    const GlobalConfigData& config = GlobalSystem::Data();
    const auto effect = [&](CombatFxType type, const std::string& id) {
        at.RequireTemplate(PathData::_FX::GetPath(type, id));
    };
    for (const auto& [type, bullet] : config.Dict_Skill_Create)
        at.RequireTemplate(PathData::_Attack::GetBulletPath(bullet));
    for (const std::string& id : {config.Default_Item, config.Default_Hulu})
        at.RequireTemplate(PathData::_Entity::GetPath("Item/" + id));
    at.RequireTemplate("SkillWarning/" + config.Default);
    for (const char* id : {"FX_升级", "FX_葫芦_结束"}) effect(CombatFxType::Other, id);
    for (const std::string& id : {config.Combat_FX_Star, config.Combat_FX_Boss}) effect(CombatFxType::Buff, id);
    for (const std::string& id : DataSystem::DictSpawn().Keys()) effect(CombatFxType::Spawn, id);

    effect(CombatFxType::Buff, config.Default_Combat_Skill_No);
    for (const std::string& key : config.Dict_Entity_BuffMax.Keys()) effect(CombatFxType::Buff, key);
    for (const std::string& key : config.List_Buff_ID) {
        // A key "X" needs both "X" and "X2".
        for (const char* lowering : {"", "2"}) effect(CombatFxType::Buff, key + lowering);
    }
    // The numbers from 0 to ElementCount - 1 are cast to the enum, so the elements must hold
    // exactly these values. One element asks for six templates: a bullet and five hits.
    for (int number = 0; number < config.ElementCount; ++number) {
        const std::string element = EnumName(static_cast<DataEntityClassType>(number));
        effect(CombatFxType::Bullet, element);
        for (const char* hit : {"默认", "爆炸", "近战", "治疗", "增益"})
            effect(CombatFxType::HitEntity, element + "/" + hit);
    }
}

}  // namespace

void CheckBattleTemplates(const Report& report) {
    for (const std::string& path : engine::Resources::List(PathData::_Entity::GetPath("Entity"), ".xml"))
        WithTemplate(report, path, CheckBody);
    for (const std::string& path : engine::Resources::List(PathData::_Entity::GetPath("Spawn"), ".xml"))
        WithTemplate(report, path, CheckSpawnArea);
    WithTemplate(report, PathData::_Entity::GetPath("Item/" + GlobalSystem::Data().Default_Hulu), CheckGourd);
    WithTemplate(report, "Scenes/MainGame", CheckBattleScene);
    CheckEffects(report);
}
