/*
 * Turns the design tables into game assets: it loads them from the content folder, checks them
 * against that folder, then writes each as encrypted JSON. One key from the settings folder serves
 * all of them. Both checks come before the first write.
 */
#include "engine/data/Cipher.h"
#include "pack/Pack.h"
#include "pack/tables/Design.h"
#include "playerdata/AppDefines.h"
#include "tables/BuildSettings.h"

void PackTables(const PackPaths& paths) {
    const Design design = LoadDesign(paths.Content() / "tables");
    CheckArt(design, paths.Content());
    CheckSkillAttacks(design, paths.Content());

    const std::string key = BuildSettings::Read(paths.settings / "build.json").table_key;
    // Generic because each table has its own row type. Only `rows` is packed; the places where
    // rows came from stay behind.
    const auto write = [&](const char* asset, const auto& table) {
        WriteAsset(paths.assets / asset, cipher::Encrypt(fields::ToJson(table.rows), key));
    };
    using namespace AppDefines::constTablePath;
    write(TD_Stage, design.stages);
    write(TD_Quest, design.quests);
    write(TD_Mission, design.missions);
    write(TD_DunBoss, design.bossLevels);
    write(TD_DunGold, design.goldLevels);
    write(TD_Upgrade, design.upgrades);
    write(TD_Ability, design.abilities);
    write(TD_Orb, design.orbEffects);
    write(TD_Staff, design.staffs);
    write(TD_Robe, design.robeEffects);
    write(TD_Artifact_Eff, design.artifactEffects);
    write(TD_Mob, design.mobs);
    write(TD_Skill, design.skills);
    write(TD_Shop, design.products);
    write(TD_Book, design.bookSets);
    write(TD_Common, design.commonRows);
}
