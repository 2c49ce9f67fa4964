/*
 * Builds the complete Design from the table folder, and separately checks that the art it names
 * exists. LoadDesign reads the handmade tables and curves, checks them, generates fights and goals
 * from them, and then checks the result, so each step may rely on those before it. CheckArt needs
 * a Design that has been through generation, because it also walks the boss levels.
 */
#include "pack/tables/Design.h"

#include "tables/Backgrounds.h"

namespace {

template <class Row>
void Read(Table<Row>& table, const std::filesystem::path& file, void (Row::*finish)() = nullptr) {
    table = Table<Row>::Read(file, finish);
}

}  // namespace

Design LoadDesign(const std::filesystem::path& tablesDir) {
    Design design;
    Read(design.mobs, tablesDir / "mob.tsv");
    Read(design.skills, tablesDir / "skill.tsv", &TableData_Skill::SetUnlockList);
    Read(design.upgrades, tablesDir / "upgrade.tsv");
    Read(design.abilities, tablesDir / "ability.tsv");
    Read(design.artifactEffects, tablesDir / "artifact_eff.tsv");
    Read(design.orbEffects, tablesDir / "orb.tsv");
    Read(design.staffs, tablesDir / "staff.tsv");
    Read(design.robeEffects, tablesDir / "robe.tsv", &TableData_Robe::SetList);
    Read(design.bookSets, tablesDir / "book.tsv", &TableData_Book::SetIdList);
    Read(design.products, tablesDir / "shop.tsv");
    Read(design.commonRows, tablesDir / "common.tsv");
    // The raw rows are kept beside the combined CommonData because GenerateFights adds rows to
    // them and builds it anew.
    design.common =
        ReadAt((tablesDir / "common.tsv").string(), [&] { return CommonData::FromRows(design.commonRows.rows); });
    design.curves = Curves(tablesDir / "curves.tsv");

    // The order matters: the generators build on the handmade tables and curves, and CheckLimits
    // reads the generated stages. A failing step throws, so no half-built Design is returned.
    CheckHandMadeTables(design);
    GenerateFights(design);
    GenerateGoals(design, tablesDir);
    CheckGeneratedTables(design);
    CheckLimits(design);
    return design;
}

void CheckArt(const Design& design, const std::filesystem::path& contentDir) {
    // Tests only that the file exists, not what is in it, and throws at the first one missing.
    const auto expect = [&](const std::string& place, const std::string& file) {
        if (!std::filesystem::exists(contentDir / file)) throw TableError(place + ": there is no " + file);
    };
    const auto expectIcons = [&]<class Row>(const Table<Row>& table, std::string Row::*id, const char* folder) {
        for (const Row& row : table) expect(table.PlaceOf(row), fmt::format("art/icons/{}/{}.svg", folder, row.*id));
    };
    // The id must be that of an existing common row, as the result of Find is dereferenced.
    const auto placeOf = [&](const char* id) {
        return design.commonRows.PlaceOf(*design.commonRows.Find(&TableData_Common::_id, id));
    };

    for (const TableData_Mob& mob : design.mobs) expect(design.mobs.PlaceOf(mob), "characters/" + mob._id + ".json");
    expectIcons(design.skills, &TableData_Skill::_id, "skill");
    expectIcons(design.upgrades, &TableData_Upgrade::_id, "stat");
    expectIcons(design.staffs, &TableData_Staff::id, "staff");
    // A map that a table names must be one of the battle's backgrounds, and the dungeons name some of those in code.
    const auto expectMap = [&](const std::string& place, const std::string& map) {
        // Both tests are needed: a file may exist without being in the battle's list, and a listed
        // name may lack its file.
        expect(place, "backgrounds/" + map + ".json");
        if (std::ranges::find(BattleBackgrounds, map) == BattleBackgrounds.end())
            throw TableError(fmt::format("{}: the battle has no background {}", place, map));
    };
    for (const std::string& map : design.common.list_stage_map) expectMap(placeOf("stage_map"), map);
    for (const TableData_DunBoss& level : design.bossLevels) expectMap(design.bossLevels.PlaceOf(level), level.map);
    // Goes through the whole list, so a background that no table names must have its file as well.
    for (const std::string_view background : BattleBackgrounds)
        expect("the battle's backgrounds", fmt::format("backgrounds/{}.json", background));
    for (const std::string& kind : design.common.list_kind_artifact_name) {
        for (int number = 1; number <= design.common.artifact_kind_each_cnt; ++number) {
            // The number is padded to three digits: kind "ring" and number 7 would ask for
            // ring007.svg.
            expect(placeOf("kind_artifact_name"), fmt::format("art/icons/artifact/{}{:03}.svg", kind, number));
        }
    }
}
