// All sixteen design tables as the build sees them: read from content/tables, completed by generation, and checked.
// Every function here throws a TableError that names the file and the row at fault.
#pragma once

#include "pack/tables/Curves.h"
#include "pack/tables/Table.h"
#include "tables/CommonData.h"
#include "tables/TableRows.h"

struct Design {
    // Written by hand
    Table<TableData_Mob> mobs;
    Table<TableData_Skill> skills;
    Table<TableData_Upgrade> upgrades;
    Table<TableData_Ability> abilities;
    Table<TableData_Artifact_Eff> artifactEffects;
    Table<TableData_Orb> orbEffects;
    Table<TableData_Staff> staffs;
    Table<TableData_Robe> robeEffects;
    Table<TableData_Book> bookSets;
    Table<TableData_Shop> products;
    Table<TableData_Common> commonRows;
    CommonData common;
    Curves curves;

    // Generated
    Table<TableData_Stage> stages{"the stages of curves.tsv"};
    Table<TableData_DunBoss> bossLevels{"the boss dungeon of curves.tsv"};
    Table<TableData_DunGold> goldLevels{"the gold dungeon of curves.tsv"};
    Table<TableData_Quest> quests{"quests.tsv"};
    Table<TableData_Mission> missions{"daily.tsv and passes.tsv"};
};

// Reads, generates and checks.
Design LoadDesign(const std::filesystem::path& tablesDir);

// The steps of LoadDesign.
void CheckHandMadeTables(const Design& design);
void GenerateFights(Design& design);
void GenerateGoals(Design& design, const std::filesystem::path& tablesDir);
void CheckGeneratedTables(const Design& design);
void CheckLimits(const Design& design);

// The stat that a quest of this type asks to raise, or null.
const TableData_Upgrade* UpgradeOfQuest(const Design& design, const std::string& questType);

// Every id has its character, icon or background in the content folder.
void CheckArt(const Design& design, const std::filesystem::path& contentDir);
// Every attack skill is one of the mage's attacks (content/characters/mage.json), at the place of its idx.
void CheckSkillAttacks(const Design& design, const std::filesystem::path& contentDir);
