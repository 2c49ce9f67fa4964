/*
 * Answers questions about artifacts from the player data and the tables, changing neither and
 * keeping no state of its own. Lookups by id, slot or grade give a fallback in place of an error:
 * null, a closed slot, 0 or the raw id. Titles and effect lines are built by looking up each of an
 * artifact's effects in the effect table.
 */
#include "screens/upgrade/Artifacts.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

// Tested in this order: an earring is no ring.
constexpr std::pair<std::string_view, std::string_view> kTitleByKind[] = {
    {"ring", "{0} 반지"}, {"necklace", "{0} 목걸이"}, {"earring", "{0} 귀걸이"},
    {"belt", "{0} 벨트"}, {"glove", "{0} 장갑"},
};
constexpr std::string_view kOtherTitle = "{0} 아티팩트";

std::string_view TitleFormat(std::string_view id) {
    for (const auto& [kind, format] : kTitleByKind) {
        if (id.starts_with(kind)) return format;
    }
    return kOtherTitle;
}

const TableData_Artifact_Eff* EffectRow(std::string_view effType) {
    const auto& rows = Tables().TD_ArtifactEff();
    const auto row = std::ranges::find(rows, effType, &TableData_Artifact_Eff::eff_type);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

const ArtifactInfo* OwnedArtifact(std::string_view id) {
    if (id.empty()) return nullptr;
    return FindById(Player().List_Artifact, id);
}

// Without the check for an empty id, it would match any slot that holds an empty string.
bool IsArtifactEquipped(std::string_view id) {
    return !id.empty() && std::ranges::find(Player().List_Slot_Artifact, id) != Player().List_Slot_Artifact.end();
}

int ArtifactSlotCount() {
    return static_cast<int>(Player().List_Slot_Artifact.size());
}

// A slot outside the list gets the largest int, which no stage can exceed, so ArtifactSlotOpen
// finds it closed.
int ArtifactSlotUnlockStage(int slot) {
    const auto& stages = Common().list_unlock_artifact_slot;
    return slot >= 0 && slot < std::ssize(stages) ? stages[slot] : std::numeric_limits<int>::max();
}

// The stage must be passed, not just reached: a slot with unlock stage 50 opens once Max_Stage is
// 51.
bool ArtifactSlotOpen(int slot) {
    return slot >= 0 && slot < ArtifactSlotCount() && ArtifactSlotUnlockStage(slot) < Player().Max_Stage.Number();
}

// Grades count from 1, so grade 3 reads list[2].
int ByGrade(const std::vector<int>& list, int grade) {
    return grade >= 1 && grade <= std::ssize(list) ? list[grade - 1] : 0;
}

std::string ArtifactIconId(std::string_view id) {
    const size_t digits = id.find_first_of("0123456789");
    if (digits == std::string_view::npos) return std::string(id);
    int number = 0;
    const auto [end, error] = std::from_chars(id.data() + digits, id.data() + id.size(), number);
    // At least 1, since the number is later taken modulo this count.
    const int numbers = std::max(Common().artifact_kind_each_cnt, 1);
    // An id stays as it is when its digits overflow an int, when something follows them, or when
    // the number is already in range.
    if (error != std::errc() || end != id.data() + id.size() || (number >= 1 && number <= numbers)) {
        return std::string(id);
    }
    // Numbers wrap round within the kind: with 20 to a kind, "ring045" gives (45 - 1) % 20 + 1 =
    // 5, so "ring005". A number of 0 counts as 1.
    return fmt::format("{}{:03}", id.substr(0, digits), (std::max(number, 1) - 1) % numbers + 1);
}

std::string ArtifactTitle(const ArtifactInfo& artifact) {
    std::string names;
    for (const AbilityInfo& effect : artifact.list_effect) {
        const TableData_Artifact_Eff* row = EffectRow(effect.id);
        if (!names.empty()) names += ' ';
        // An effect that the table lacks is named by its raw id, so the title still shows it.
        names += row ? Localize(row->name) : effect.id;
    }
    return Localize(TitleFormat(artifact.id), names);
}

std::vector<std::string> ArtifactEffectLines(const ArtifactInfo& artifact) {
    std::vector<std::string> lines;
    for (const AbilityInfo& effect : artifact.list_effect) {
        const TableData_Artifact_Eff* row = EffectRow(effect.id);
        const float value = CutToTenths(effect.val.Number());
        lines.push_back(row ? Localize(row->eff_name, value) : FillText("{0} {1}", effect.id, value));
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The break goes between lines, so the text never ends with one that this loop added.
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}
