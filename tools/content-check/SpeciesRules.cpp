/*
 * Checks species and talents, and keeps the order of the tables that team codes depend on.
 * CheckSpecies tests each record with its learn list and evolutions, while sets that outlive the
 * single record catch shared UIDs and pictures and gather the elements and egg groups in use. Only
 * then does it compare the drawings in pairs and look for the species that the configuration
 * names. CheckTalents does the same for talents, first one by one and then for those that the
 * configuration gives a special role. CheckOrder is shared with the skill rules.
 */
#include "content-check/Rules.h"
#include "data/config/GlobalSystem.h"
#include "engine/render/PictureFile.h"
#include "frame/PathData.h"

namespace {

// Team codes have three digits for a talent, and the book has room for these numbers.
constexpr int LowestTalent = 100, HighestTalent = 999, HighestUID = 998;
// A wild monster knows four of its last seven skills.
constexpr int RecentSkills = 7;

bool IsRealElement(DataEntityClassType element) {
    return element >= DataEntityClassType::None && element < DataEntityClassType::End;
}

void CheckLearnList(const Report& at, const std::vector<DataSkillStudy>& rows) {
    if (!at.Require(!rows.empty(), "learns no skill")) return;
    at.Require(std::ranges::is_sorted(rows, {}, &DataSkillStudy::Level), "its learn rows do not ascend");
    std::vector<bool> harmless;
    for (const DataSkillStudy& row : rows) {
        // Both rows of a repeated skill fail, but with the same words, so Fail keeps one line.
        at.Require(std::ranges::count(rows, row.Skill, &DataSkillStudy::Skill) == 1, "learns " + row.Skill + " twice");
        const DataSkill* skill = at.Names("skill", DataSystem::DictSkill(), row.Skill);
        // An unknown skill counts as not harmless, so a wrong name gives its own line and no
        // second one about damage.
        harmless.push_back(skill && !skill->CanKill());
        // Looks at the newest skills as they stand after this row: at the tenth row, rows 4 to 10.
        // If Skill_Number of them are harmless, a wild monster could draw nothing else. With a
        // Skill_Number of 4, three harmless ones among the seven pass and four fail.
        const auto recent = harmless.end() - std::min<int>(RecentSkills, std::ssize(harmless));
        at.Require(std::count(recent, harmless.end(), true) < GlobalSystem::Data().Skill_Number,
                   fmt::format("at level {} a wild one may know no damaging skill", row.Level));
    }
    // The order checked above makes the first row the earliest. Reading front is valid because an
    // empty list has already returned.
    at.Require(rows.front().Level == 1 && !harmless.front(), "must begin with a damaging skill at level 1");
}

void CheckEvolution(const Report& at, const DataEntity& species, const DataEntityEvolve& row) {
    at.Names("species", DataSystem::DictEntity(), row.Entity);
    // The lookup gives one earlier form. If A and B both evolve into C, it can match only one of
    // them, and the row of the other fails.
    at.Require(DataSystem::GetEntityEvolveParentID(row.Entity) == species.ID, row.Entity + " has two earlier forms");
    // The first form of a line must have no earlier form itself. In a circle every form has one.
    at.Require(DataSystem::GetEntityEvolveParentID(DataSystem::GetEntityFirstID(species.ID)).empty(),
               "evolves in a circle");
    at.Require(row.Level <= GlobalSystem::Data().Entity_Level_Max, "evolves above the highest level");
    if (row.Type == DataEntityEvolveType::Item) at.Names("item", DataSystem::DictItem(), row.Value);
    if (row.Type != DataEntityEvolveType::Talent) return;
    // A Talent row holds the talent's name and not its id, unlike an Item row, which is looked up
    // by id.
    const DataTalent* talent = DataSystem::GetTalentOfName(row.Value);
    at.Require(talent && !talent->IsUnique(), "no talent that can be rolled is named " + row.Value);
}

void CheckOneSpecies(const Report& at, const DataEntity& species) {
    at.RequireDisplayID(species.ID);
    at.RequirePicture(species.Icon, "Icon");
    at.RequirePicture(species.IconStar, "IconStar");
    at.RequireTemplate(PathData::_Entity::GetPath(species.Path(), EntityType::Entity));
    at.Require(species.UID() >= 0 && species.UID() <= HighestUID, "UID must be 0 to 998");
    at.Require(!species.Text().empty() && !species.TypeLevel().empty(), "needs a Text and a TypeLevel");
    at.Require(IsRealElement(species.TypeClass()) && IsRealElement(species.TypeClass2()), "needs real elements");
    at.Require(species.TypeEgg() >= DataEntityEggType::Mammal && species.TypeEgg() < DataEntityEggType::End,
               "needs a real egg group");
    at.Require(StatIndex(species.TalAdd()) >= 0, "TalAdd must be one of the six stats");
    at.Require(species.Volume() > 0 && species.Weight() > 0 && species.AttRepel() >= 0 && species.AttDesire() > -1,
               "Volume, Weight, AttRepel or AttDesire is too low");
    for (const DataEntityType stat : EntityStats)
        at.Require(species.GetDataInt(stat) > 0, EnumName(stat) + " must be above 0");
    // An entry is "id" or "id=weight": "120=5" is talent 120 with the weight 5. A weight that is
    // no number becomes -1 and fails as a negative one does, while 0 passes.
    for (const std::string& entry : engine::SplitWords(species.Talents())) {
        const auto fields = engine::Split(entry, '=');
        at.Names("talent", DataSystem::DictTalent(), fields[0]);
        at.Require(fields.size() == 1 || engine::ParseInt(fields[1]).value_or(-1) >= 0, entry + " has a bad weight");
    }
    CheckLearnList(at, species.SkillList);
    for (const DataEntityEvolve& row : species.EvolveList) CheckEvolution(at, species, row);
}

// Checks the species that are asked for by id outside the species table, so that removing or
// renaming one is noticed here.
void CheckRequiredSpecies(const Report& report) {
    const GlobalConfigData& config = GlobalSystem::Data();
    std::vector<std::string> required = config.Entity_Init_Select;
    // The redemption codes give the first four.
    required.insert(required.end(), {"小猪猪", "哈基咪", "蝎小针", "玫玫", config.Default_Entity_ID});
    // Both ends of a migration matter: the old id must be gone, and the new one joins the list of
    // those that must exist.
    for (const auto& [old, current] : config.Dict_Entity_NewID) {
        report.Require(!DataSystem::IsEntity(old),
                       "the species " + old + " must not exist: saves migrate away from it");
        required.push_back(current);
    }
    for (const std::string& id : required) report.Names("species", DataSystem::DictEntity(), id);
    report.Require(!DataSystem::GetEntityIDArray().empty(), "random eggs have no species to draw from");
}

void CheckOneTalent(const Report& at, const DataTalent& talent) {
    using enum DataTalentValueType;
    const int number = engine::ParseInt(talent.ID).value_or(0);
    // Writing the number back and comparing it with the ID admits one spelling only: "150" passes
    // and "0150" does not.
    const bool isNumbered = number >= LowestTalent && number <= HighestTalent && std::to_string(number) == talent.ID;
    at.Require(isNumbered || talent.ID == GlobalSystem::Data().Entity_Default_Talent, "its id must be 100 to 999");
    at.Require(GlobalSystem::Data().Entity_Talent_Level_Weight.Contains(talent.Level()), "Level must be 0 to 4");
    // The lookup by name must lead back to this very record. Of two talents with one name, at most
    // one can pass.
    at.Require(DataSystem::GetTalentOfName(talent.Name) == &talent, "another talent is named " + talent.Name);
    at.Require(std::abs(talent.Value()) <= 1, "Value must be a fraction");
    at.Require(talent.TypeEff() <= DataTalentEffectType::All, "has a bad TypeEff");

    const DataTalentValueType type = talent.TypeValue();
    // This and the range below go by the order in which DataTalentValueType declares its values. A
    // value moved or inserted there may change which rule it falls under, so look here when the
    // enumeration changes.
    at.Require(type < HurtHPTo && type != AttDesire && type != AttRepel, "a talent of this Type does nothing");
    const bool actsOnlyAsMain = type == Buff || (type >= HPGet1 && type <= HitRate);
    at.Require(!actsOnlyAsMain || talent.IsUnique(), "acts only as a main talent, so it must be Unique");
    // Comparing the two answers tests both directions: a Buff talent without a buff in Add fails,
    // and so does any other talent with one.
    at.Require((type == Buff) == DataSkill::IsBuffValue(talent.Add()),
               "a Buff talent, and no other, has a buff in Add");
    CheckBuffText(at, talent.Add());
}

// What a species looks like in black at about 64 pixels: where its drawing covers the picture.
struct Silhouette {
    std::string species;
    glm::ivec2 size;
    std::vector<bool> covered;
};

// Only a baked picture is measured; a folder of sources has none yet.
std::optional<Silhouette> SilhouetteOf(const DataEntity& species) {
    if (!species.Icon) return std::nullopt;
    const auto file = engine::Resources::FileOf(species.Icon->path, engine::PictureFile::Extension);
    if (!std::filesystem::exists(file)) return std::nullopt;
    engine::PictureFile picture(file);
    // Takes the first level that is at most 64 wide, or the last level if none is. With widths of
    // 256, 128 and 64, that is level 2.
    int level = 0;
    while (level + 1 < engine::PictureFile::Levels && picture.GetHeader().SizeAt(level).x > 64) ++level;
    const engine::Bitmap pixels = picture.Read(level);
    Silhouette silhouette{species.ID, {pixels.width, pixels.height}, {}};
    // Only the alpha channel counts, so a recoloured drawing gives the same shape. From 128 up,
    // about half opaque, a pixel is covered.
    for (const engine::Bitmap::Pixel& pixel : pixels.pixels) silhouette.covered.push_back(pixel[3] >= 128);
    return silhouette;
}

// The share of the two shapes that only one of them covers: none for one drawing recoloured.
double Difference(const Silhouette& one, const Silhouette& other) {
    // Pictures of unequal size count as wholly different. The loop below relies on equal sizes,
    // since it uses one index for both.
    if (one.size != other.size) return 1;
    int either = 0, onlyOne = 0;
    for (size_t at = 0; at < one.covered.size(); ++at) {
        // If 200 pixels are covered in either shape and 30 of them in only one, the difference is
        // 0.15. With 10 in only one it is 0.05, which is below LeastDifference. Pixels empty in
        // both do not count, so a wide margin does not make two drawings look more alike.
        either += one.covered[at] || other.covered[at];
        onlyOne += one.covered[at] != other.covered[at];
    }
    // Two pictures without a covered pixel count as the same, which also avoids a division by
    // zero.
    return either ? static_cast<double>(onlyOne) / either : 0;
}

// A species must not be another's drawing in other colours, nor a copy of it with a detail moved.
void CheckSilhouettesDiffer(const Report& report) {
    constexpr double LeastDifference = 0.1;
    std::vector<Silhouette> drawn;
    for (const auto& [id, species] : DataSystem::DictEntity()) {
        // Named again, since clang does not yet let a lambda capture a structured binding.
        const auto& record = species;
        // Run turns a picture that cannot be read into a line for its species, and the others are
        // still compared.
        report.At("species", id).Run([&](const Report&) {
            if (auto silhouette = SilhouetteOf(*record)) drawn.push_back(std::move(*silhouette));
        });
    }
    // Starting the inner loop one further on meets each pair once and never a species with itself.
    // The line goes to the one that comes first in the table.
    for (auto one = drawn.begin(); one != drawn.end(); ++one) {
        for (auto other = one + 1; other != drawn.end(); ++other) {
            report.At("species", one->species)
                .Require(Difference(*one, *other) >= LeastDifference, "has the outline of " + other->species);
        }
    }
}

}  // namespace

// The ids must begin with the pinned ones, in the same order, and new ids belong at the end. With
// A, B, C pinned and A, C loaded, the lists part at B, which has left position 1. With A, B pinned
// and A, B, D loaded, D is to be appended. Only the first difference is reported, and a missing
// order file counts as an empty one.
void CheckOrder(const Report& report, const std::string& folder, const std::vector<std::string>& ids) {
    const auto pinned = engine::SplitWords(engine::Resources::ReadText(folder, ".order").value_or(""));
    const auto [id, pin] = std::ranges::mismatch(ids, pinned);
    if (pin != pinned.end()) {
        report.Fail(fmt::format("{}.order: {} has left position {}, which breaks team codes", folder, *pin,
                                pin - pinned.begin()));
    } else if (id != ids.end()) {
        report.Fail(fmt::format("{}.order: append {}", folder, *id));
    }
}

void CheckSpecies(const Report& report) {
    std::set<int> numbers;
    std::set<const Sprite*> pictures;
    std::set<DataEntityClassType> elements;
    std::set<DataEntityEggType> eggGroups;
    report.Each("species", DataSystem::DictEntity(), [&](const Report& at, const DataEntity& species) {
        at.Require(numbers.insert(species.UID()).second, "another species has its UID");
        for (const Sprite* picture : {species.Icon, species.IconStar}) {
            // The set holds both pictures of every species, so an Icon that is also the IconStar
            // fails as well. A null picture is passed over, because CheckOneSpecies reports it.
            at.Require(!picture || pictures.insert(picture).second, "shares a picture");
        }
        CheckOneSpecies(at, species);
        elements.insert(species.TypeClass());
        // None as the second element is not counted as a use of None. Only a first element can
        // show that None occurs.
        if (species.TypeClass2() != DataEntityClassType::None) elements.insert(species.TypeClass2());
        eggGroups.insert(species.TypeEgg());
    });
    CheckSilhouettesDiffer(report);
    CheckAllUsed(report, "species' element", elements);
    CheckAllUsed(report, "species' egg group", eggGroups);
    CheckRequiredSpecies(report);
    CheckOrder(report, PathData::_Data::Path(DataType::Entity), DataSystem::DictEntity().Keys());
}

void CheckTalents(const Report& report) {
    const GlobalConfigData& config = GlobalSystem::Data();
    report.Each("talent", DataSystem::DictTalent(), CheckOneTalent);
    const DataTalent* none = report.Names("talent", DataSystem::DictTalent(), config.Entity_Default_Talent);
    // If the talent is missing, Names has already added a line, so this rule is passed over and
    // the null pointer is not followed.
    report.Require(!none || none->IsUnique(), "the talent that means none must be Unique");
    for (const std::string& id :
         {config.Entity_Data_Star_ID, config.Entity_Data_Boss_ID, config.Entity_Data_Boss2_ID}) {
        const DataTalent* mark = report.Names("talent", DataSystem::DictTalent(), id);
        report.At("talent", id)
            .Require(!mark || !mark->IsUnique(), "reaches wild monsters only by the roll, so it must not be Unique");
    }
}
