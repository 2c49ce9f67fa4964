// The design tables: loads the sixteen encrypted assets once and holds their rows and the common constants for the
// whole run. Rows are shared by reference and never change.
//     Tables().TD_Stage()[stage]      Tables().FindSkill(id)      Common().max_lv_skill
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Single.h"
#include "tables/CommonData.h"
#include "tables/NumberText.h"
#include "tables/TableRows.h"

class TableDataMgr : public LongLived<TableDataMgr> {
public:
    static constexpr char HostName[] = "TableDataMgr";

    // Throws std::runtime_error naming the asset, row and field at fault.
    void LoadTableData();

    const std::vector<TableData_Stage>& TD_Stage() const { return stages_; }
    const std::vector<TableData_DunBoss>& TD_DunBoss() const { return bossLevels_; }
    const std::vector<TableData_DunGold>& TD_DunGold() const { return goldLevels_; }
    const std::vector<TableData_Upgrade>& TD_Upgrade() const { return upgrades_; }
    const std::vector<TableData_Ability>& TD_Ability() const { return abilities_; }
    const std::vector<TableData_Artifact_Eff>& TD_ArtifactEff() const { return artifactEffects_; }
    const std::vector<TableData_Orb>& TD_Orb() const { return orbEffects_; }
    const std::vector<TableData_Staff>& TD_Staff() const { return staffs_; }
    const std::vector<TableData_Robe>& TD_Robe() const { return robeEffects_; }
    const std::vector<TableData_Mob>& TD_Mob() const { return mobs_; }
    const std::vector<TableData_Skill>& TD_Skill() const { return skills_; }
    const std::vector<TableData_Quest>& TD_Quest() const { return quests_; }
    const std::vector<TableData_Mission>& TD_Mission() const { return missions_; }
    const std::vector<TableData_Book>& TD_Book() const { return bookSets_; }
    const std::vector<TableData_Shop>& TD_Shop() const { return products_; }
    // Writable for the sake of remote configuration, which sets the ranking thresholds.
    CommonData& DataCommon() { return common_; }
    const CommonData& DataCommon() const { return common_; }

    // The first matching row, or null.
    const TableData_Upgrade* FindUpgrade(std::string_view id) const;
    const TableData_Ability* FindAbility(std::string_view id) const;
    const TableData_Staff* FindStaff(std::string_view id) const;
    const TableData_Mob* FindMob(std::string_view id) const;
    const TableData_Skill* FindSkill(std::string_view id) const;
    const TableData_Mission* FindMission(std::string_view id) const;
    const TableData_Robe* FindRobe(std::string_view effType) const;
    const TableData_Artifact_Eff* FindArtifactEff(int grade, std::string_view effType) const;
    const TableData_Orb* FindOrb(int grade, std::string_view effType) const;

    // A stage outside the table gives the nearest row.
    const TableData_Stage& StageRow(int stage) const;
    int LastStage() const { return static_cast<int>(stages_.size()) - 1; }

    // Copies that the step up to `lv` costs.
    int GetNeedSkillUpCount(int lv, int grade) const { return common_.NeedSkillUpCount(lv, grade); }
    int GetNeedSoulUpCount(int lv, int grade) const { return common_.NeedSoulUpCount(lv, grade); }
    // The level that the copies of the player's owned skill or soul at this list index pay for.
    int GetNowAbleLv_Skill(int idx) const;
    int GetNowAbleLv_Soul(int idx) const;

    // The bare number within the first loop of stages, then the loop's difficulty and the number within it.
    std::string GetStageName(int stage) const;
    // AmountText, with a choice of case for the suffix.
    static std::string Get3NumDisplayString(int64_t gold, bool upper = false);

    bool LoadComplete = false;
    std::vector<TableData_Common> TD_Common;

private:
    // A table's rows by their id, for the stats that are summed over everything the player owns at every hit. The
    // first row of an id is the one found, as a search from the top would. The ids are the rows' own, which never
    // change once loaded.
    template <class Row>
    class ById {
    public:
        void Index(const std::vector<Row>& rows, std::string Row::*key) {
            rows_.clear();
            for (const Row& row : rows) rows_.try_emplace(row.*key, &row);
        }
        const Row* Find(std::string_view id) const {
            const auto found = rows_.find(id);
            return found == rows_.end() ? nullptr : found->second;
        }

    private:
        std::unordered_map<std::string_view, const Row*> rows_;
    };

    void SetStageListTableData();
    void SetHeavyListTableData();
    void SetListTableData();
    void SetCommonData();

    std::vector<TableData_Stage> stages_;
    std::vector<TableData_DunBoss> bossLevels_;
    std::vector<TableData_DunGold> goldLevels_;
    std::vector<TableData_Upgrade> upgrades_;
    std::vector<TableData_Ability> abilities_;
    std::vector<TableData_Artifact_Eff> artifactEffects_;
    std::vector<TableData_Orb> orbEffects_;
    std::vector<TableData_Staff> staffs_;
    std::vector<TableData_Robe> robeEffects_;
    std::vector<TableData_Mob> mobs_;
    std::vector<TableData_Skill> skills_;
    std::vector<TableData_Quest> quests_;
    std::vector<TableData_Mission> missions_;
    std::vector<TableData_Book> bookSets_;
    std::vector<TableData_Shop> products_;
    CommonData common_;
    ById<TableData_Upgrade> upgradesById_;
    ById<TableData_Ability> abilitiesById_;
    ById<TableData_Staff> staffsById_;
    ById<TableData_Mob> mobsById_;
    ById<TableData_Skill> skillsById_;
    ById<TableData_Mission> missionsById_;
    ById<TableData_Robe> robesByEffect_;
};

inline TableDataMgr& Tables() {
    return TableDataMgr::Instance();
}

inline const CommonData& Common() {
    return Tables().DataCommon();
}

// What a locked control says: the localized unlock text with the stage's name.
std::string UnlockText(int stage);
