// The quest chain and the missions, from their patterns and the curves.
#include "pack/tables/Design.h"

namespace {

// The most that a summon's result screen shows.
constexpr int kLargestSummon = 30;

// A pattern takes part in the rounds where round % every equals phase: every 3 with phase 1 means
// rounds 1, 4, 7. A phase not below every never comes up.
struct QuestPattern {
    std::string type, curve;
    float share = 1;
    int every = 1, phase = 0;
    std::string unlock, name;
    JSON_FIELDS(type, curve, share, every, phase, unlock, name)
};

// A stretch of pass goals, `step` apart and up to `until`. Bands of the same kind continue each
// other in table order.
struct PassBand {
    std::string kind, type;
    int until = 0, step = 0;
    float scale = 1;
    std::string name;
    JSON_FIELDS(kind, type, until, step, scale, name)
};

// `unlock` is the id of a common row and the number of one of its values, or empty.
int UnlockStage(const Design& design, const std::string& unlock) {
    if (unlock.empty()) return 0;
    const std::vector<std::string> words = SplitText(unlock, ' ');
    const TableData_Common* row = design.commonRows.Find(&TableData_Common::_id, words[0]);
    if (!row) throw TableError("common.tsv has no row " + words[0]);

    std::string value;
    row->VisitFields([&](std::string_view name, const std::string& field) {
        // The last word picks the field by its name: an unlock ending in " 2" reads val2 of the
        // row named by the first word.
        if (name == "val" + words.back()) value = field;
    });
    int stage = 0;
    ParseCell(value, stage);
    return stage;
}

// These count from the quest's start. The others read a total, so asking for the same again would ask for nothing.
bool CountsAfresh(const std::string& type) {
    return type == "kill_mob" || type.ends_with("_start");
}

// Builds the chain in order and remembers the last goal of each type. Rounds must be added from 0
// upwards, since each quest is judged against those already added.
class QuestChain {
public:
    explicit QuestChain(Design& design) : design_(design) {}

    void AddRound(const Table<QuestPattern>& patterns, int round) {
        const int stage = design_.curves["quest_stage"].Int(round + 1);
        for (const QuestPattern& pattern : patterns) {
            // Must come before the next line, where 0 would be a divisor.
            patterns.Require(pattern, pattern.every > 0, "every must be 1 or more");
            if (round % pattern.every != pattern.phase) continue;
            ReadAt(patterns.PlaceOf(pattern), [&] { Add(pattern, stage, patterns.PlaceOf(pattern)); });
        }
    }

private:
    void Add(const QuestPattern& pattern, int stage, const std::string& place) {
        // Holds a quest back until a stage_clear quest has asked for its unlock stage. The order
        // of patterns within a round therefore matters: a stage_clear quest only helps the
        // patterns after it.
        if (UnlockStage(design_, pattern.unlock) > lastGoal_["stage_clear"]) return;
        const int goal = Goal(pattern, stage);
        // Upgrades begin at level 1, so a quest to reach level 1 would be done at once.
        const int startingLevel = UpgradeOfQuest(design_, pattern.type) ? 1 : 0;
        // Drops a goal that does not exceed the last one, for instance when rounding gives the
        // same figure twice or an upgrade has reached its top level.
        if (!CountsAfresh(pattern.type) && goal <= std::max(lastGoal_[pattern.type], startingLevel)) return;
        lastGoal_[pattern.type] = goal;
        // Rounded in tens, so the result is a multiple of 10: 87 gives 8.7, then 9, then 90.
        const int gems = RoundFigure(design_.curves["quest_gems"](stage) / 10) * 10;
        // The id comes from the quests actually added, so dropped ones leave no gap in the
        // numbers.
        design_.quests.Add(
            {std::to_string(design_.quests.Count() + 1), pattern.name, pattern.type, goal, "jewel", gems}, place);
    }

    int Goal(const QuestPattern& pattern, int stage) const {
        if (pattern.curve.empty()) return stage;
        // The share is applied before rounding, so the goal stays a round figure unless max_lv
        // cuts it.
        const int goal = RoundFigure(design_.curves[pattern.curve](stage) * pattern.share);
        const TableData_Upgrade* upgrade = UpgradeOfQuest(design_, pattern.type);
        return upgrade ? std::min(goal, upgrade->max_lv) : goal;
    }

    Design& design_;
    std::map<std::string, int> lastGoal_;
};

int ScaledReward(const std::string& type, int count, float scale) {
    const int scaled = RoundToInt(count * scale);
    // Only summons are capped: 20 at scale 2 becomes 30 for a gacha reward and 40 for others.
    return type.starts_with("gacha") ? std::min(scaled, kLargestSummon) : scaled;
}

void AddPassRows(Design& design, const Table<PassBand>& bands, const Table<TableData_Mission>& rewards) {
    std::map<std::string, int> lastGoal;
    for (const PassBand& band : bands) {
        // A reference, so the goal reached carries over to the next band of the same kind.
        int& goal = lastGoal[band.kind];
        bands.Require(band, band.step > 0 && band.until > goal, "a band must go beyond the one before it");
        // A remainder shorter than a step is left out: from 0 until 25 in steps of 10 gives 10 and
        // 20, and the next band goes on from 20.
        while (goal + band.step <= band.until) {
            // Rewards repeat in a cycle that runs on the count of all missions, daily ones
            // included, so adding a daily mission shifts the pass rewards. The reward table must
            // not be empty.
            TableData_Mission row = rewards.rows[design.missions.Count() % rewards.Count()];
            // Has to be stored before the next line advances goal.
            row.start_goal = goal;
            row.goal = goal += band.step;
            row._id = fmt::format("{}_{}", band.kind, goal);
            row.name = band.name;
            row.kind = band.kind;
            row.type = band.type;
            row.reward_cnt = ScaledReward(row.reward_type, row.reward_cnt, band.scale);
            row.ad_reward_cnt = ScaledReward(row.ad_reward_type, row.ad_reward_cnt, band.scale);
            design.missions.Add(std::move(row), bands.PlaceOf(band));
        }
    }
}

}  // namespace

// Null for a quest type that raises no stat; QuestChain uses this to tell level quests from the
// others.
const TableData_Upgrade* UpgradeOfQuest(const Design& design, const std::string& questType) {
    static const std::map<std::string, std::string> kUpgrades{
        {"up_atk", "atk"},         {"up_hp", "hp"},           {"up_mana", "mp"},  {"up_hp_cure", "hp_cure"},
        {"up_mp_cure", "mp_cure"}, {"up_atk_speed", "speed"}, {"up_luck", "luck"}};
    const auto found = kUpgrades.find(questType);
    return found == kUpgrades.end() ? nullptr : design.upgrades.Find(&TableData_Upgrade::_id, found->second);
}

void GenerateGoals(Design& design, const std::filesystem::path& tablesDir) {
    const auto patterns = Table<QuestPattern>::Read(tablesDir / "quests.tsv");
    QuestChain chain(design);
    // The last x of quest_stage is the number of rounds.
    for (int round = 0; round < design.curves["quest_stage"].LastX(); ++round) chain.AddRound(patterns, round);

    // Replaces the whole table, so the daily missions must be read and marked before the pass rows
    // are appended.
    design.missions = Table<TableData_Mission>::Read(tablesDir / "daily.tsv");
    for (TableData_Mission& daily : design.missions.rows) daily.kind = "day";
    AddPassRows(design, Table<PassBand>::Read(tablesDir / "passes.tsv"),
                Table<TableData_Mission>::Read(tablesDir / "pass_rewards.tsv"));
}
