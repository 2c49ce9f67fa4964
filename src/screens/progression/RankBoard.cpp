/*
 * Turns ranking entries into JSON and back, keeps downloaded lists in encrypted files and works
 * out the names shown beside the values. A board's answer passes through ReadBoard, where
 * ReadEntry drops malformed entries and BestFirst sorts and trims the rest; the list can then go
 * to a file with SaveCache and come back with LoadCache. The functions keep no state between
 * calls, so the only order to respect is that a list is sorted before its positions are read as
 * ranks.
 */
#include "screens/progression/RankBoard.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/ui/text/RichText.h"
#include "playerdata/AppUtil.h"

namespace RankBoard {
namespace {

constexpr char StandInPrefix[] = "Tovrin_";
constexpr size_t StandInDigits = 5;

// The min keeps the subtraction from wrapping below zero, so an id shorter than five characters is
// used whole. An id ending in "x12345" gives "Tovrin_12345".
std::string StandInNick(const std::string& uid) {
    return StandInPrefix + uid.substr(uid.size() - std::min(uid.size(), StandInDigits));
}

std::optional<AppDefines::RankInfo> ReadEntry(const std::string& uid, const Json& entry) {
    if (uid.empty() || !entry["nick"].IsString() || !entry["val"].IsNumber()) return std::nullopt;
    return AppDefines::RankInfo{uid, entry["nick"].String(), entry["val"].Long()};
}

// Equal values stay in the order in which they came, because the sort is stable.
void BestFirst(std::vector<AppDefines::RankInfo>& entries) {
    std::ranges::stable_sort(entries, std::ranges::greater(), &AppDefines::RankInfo::val);
    if (std::ssize(entries) > Shown) entries.resize(Shown);
}

}  // namespace

// Every group up to 2 gives 1, and above that the number is one less than the group: 3 gives 2, 5
// gives 4.
int GroupNode(int rankGroup) {
    return rankGroup < 2 ? 1 : rankGroup - 1;
}

std::string StageNode(int rankGroup) {
    return "rank_stage" + std::to_string(GroupNode(rankGroup));
}

std::string BattleNode(int rankGroup) {
    return "rank_battle" + std::to_string(GroupNode(rankGroup));
}

DatabaseNode Node(const DatabaseNode& root, const std::string& board) {
    return root.Child(Root).Child(board);
}

// The query sorts by value in ascending order, so the highest entries are the last ones.
DatabaseNode Best(const DatabaseNode& root, const std::string& board) {
    return Node(root, board).OrderByChild("val").LimitToLast(Shown);
}

std::string EntryJson(const std::string& nick, int64_t val) {
    return Json::Of({{"nick", nick}, {"val", val}}).Dump();
}

std::vector<AppDefines::RankInfo> ReadBoard(std::string_view answer) {
    std::vector<AppDefines::RankInfo> entries;
    const std::optional<Json> board = answer.empty() ? std::nullopt : Json::Parse(answer);
    if (!board || !board->IsObject()) return entries;
    for (const auto& [uid, entry] : board->Members()) {
        if (auto info = ReadEntry(uid, entry)) entries.push_back(std::move(*info));
    }
    // The query picks the entries, but the members of a JSON object carry no ranking order, so it
    // is made here.
    BestFirst(entries);
    return entries;
}

std::string BoardJson(const std::vector<AppDefines::RankInfo>& entries) {
    Json board = Json::EmptyObject();
    for (const AppDefines::RankInfo& entry : entries) {
        board.Set(entry.uid, Json::Of({{"nick", entry.nick}, {"val", entry.val}}));
    }
    return board.Dump();
}

// Damage shows up in two ways, as content that doesn't fit the list or as a runtime_error while
// loading; both are logged and end as none.
std::optional<RankInfoList> LoadCache(std::string_view file) {
    if (!AppUtil::ExistEncryptFile(file)) return std::nullopt;
    try {
        std::optional<RankInfoList> list = fields::FromJson<RankInfoList>(AppUtil::LoadEncryptFile(file));
        if (!list) LogWarning("The ranking file {} is damaged", file);
        return list;
    } catch (const std::runtime_error& error) {
        LogWarning("The ranking file {} cannot be read: {}", file, error.what());
        return std::nullopt;
    }
}

void SaveCache(const RankInfoList& list, std::string_view file) {
    AppUtil::SaveEncryptFile(list, file);
}

std::string PublicNick(const PlayerData& player) {
    return player.RankNickPublic && !player.nickname.empty() ? player.nickname : StandInNick(player.uid);
}

std::string OwnNick(const PlayerData& player) {
    return player.nickname.empty() ? StandInNick(player.uid) : player.nickname;
}

std::string ShownNick(std::string_view nick, int letters) {
    std::string shown;
    std::vector<size_t> letterStarts;
    // Letters as the label reads them, so that a stray byte, which it shows as a letter of its own, counts as one.
    for (std::string_view rest = nick; !rest.empty();) {
        const std::string_view letter = FirstCharacters(rest, 1);
        rest.remove_prefix(letter.size());
        letterStarts.push_back(shown.size());
        for (const char byte : letter) {
            const auto value = static_cast<unsigned char>(byte);
            // Bytes of a multi-byte letter are 0x80 or more and pass unchanged. Without the
            // unsigned cast they could be negative and would be blanked. One byte replaces one
            // byte, so the offsets in letterStarts stay right.
            shown += value < 0x20 || value == 0x7f ? ' ' : byte;
        }
    }
    // With 6 letters allowed, "abcdefgh" is cut where its fifth letter starts and becomes
    // "abcd..", while "abcdef" stays whole. A limit below 2 leaves just the dots of a name that is
    // too long.
    if (std::ssize(letterStarts) <= letters) return shown;
    // The two dots take the room of the last two letters kept.
    return shown.substr(0, letterStarts[std::max(letters - 2, 0)]) + "..";
}

}  // namespace RankBoard
