// The ranking boards as the cloud and the data folder keep them, for the ranking popups and the operator panel.
//
// In the cloud, rank/<board>/<player id> holds {"nick", "val"}; a board is read as its 50 highest values. On the
// device each board is an encrypted file of {"infos": [{"uid", "nick", "val"}, ...]}, best first. What comes from the
// cloud was written by other players: an entry that isn't of that shape is dropped, and a name is only ever text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Database.h"
#include "playerdata/AppDefines.h"

namespace RankBoard {

inline constexpr char Root[] = "rank";
inline constexpr char DevilKingNode[] = "rank_devilking1";
inline constexpr int Shown = 50;

// A ranking list, as its cache file holds it.
struct RankInfoList {
    std::vector<AppDefines::RankInfo> infos;
    JSON_FIELDS(infos)
};

// The stage and battle boards are split by group; groups 0 and 1 share the board numbered 1.
int GroupNode(int rankGroup);
std::string StageNode(int rankGroup);
std::string BattleNode(int rankGroup);

// The board under the cloud's root, and the read of its best entries.
DatabaseNode Node(const DatabaseNode& root, const std::string& board);
DatabaseNode Best(const DatabaseNode& root, const std::string& board);

// One entry as it is written: "nick" first, then "val".
std::string EntryJson(const std::string& nick, int64_t val);
// A read board, best first and at most `Shown` long. Entries without a text "nick" or a number "val" are left out.
std::vector<AppDefines::RankInfo> ReadBoard(std::string_view answer);
// The entries as a board's node holds them, for writing a whole board back.
std::string BoardJson(const std::vector<AppDefines::RankInfo>& entries);

// None when the file is missing or damaged: the board is then downloaded again.
std::optional<RankInfoList> LoadCache(std::string_view file);
void SaveCache(const RankInfoList& list, std::string_view file);

// The name a player's entries carry: the nickname when the player lets it show, else "Tovrin_" and the end of the id.
std::string PublicNick(const PlayerData& player);
// The nickname, or that stand-in when there is none: what the player sees as their own name.
std::string OwnNick(const PlayerData& player);
// Someone's name as a label shows it: control characters made blanks, and cut to `letters` with "..".
std::string ShownNick(std::string_view nick, int letters);

}  // namespace RankBoard
