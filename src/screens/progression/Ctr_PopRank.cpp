/*
 * Supplies what the two ranking popups differ in: which boards they have, the header and the lines
 * about the player's own rank. Both derive from RankPopup and fill in its three overrides. The own
 * rows are looked up by position, so the order in Boards and the indexes in OwnLines have to
 * change together.
 */
#include "screens/progression/Ctr_PopRank.h"

#include <algorithm>
#include <limits>

#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

// An entry's value comes from the cloud: it may be any number.
std::string StageName(int64_t val) {
    // Clamped before the cast, which would otherwise change a value too large for an int: -5
    // becomes 0 and 5000000000 becomes 2147483647.
    return Tables().GetStageName(static_cast<int>(std::clamp<int64_t>(val, 0, std::numeric_limits<int>::max())));
}

std::string StageScore(int64_t val) {
    return Localize("스테이지 {0}", StageName(val));
}

std::string PowerScore(int64_t val) {
    return Localize("전투력 {0}", TableDataMgr::Get3NumDisplayString(val));
}

std::string DamageScore(int64_t val) {
    return Localize("데미지 {0}", TableDataMgr::Get3NumDisplayString(val));
}

}  // namespace

std::vector<RankPopup::Board> Ctr_PopRank::Boards() {
    const PlayerData& player = Player();
    const CommonData& common = Common();
    // Stage is entry 0 and battle power entry 1, as OwnLines expects. Both nodes depend on the
    // player's rank group, and the list pointers refer to members of this popup, which has to
    // outlive the boards.
    return {{&List_Rank_Stage, Scroll_Stage, RankBoard::StageNode(player.RankGroup), "Data_RS",
             "SaveRankStageDataCloud", player.Max_Stage.Number(), common.rank_stage_min, StageScore},
            {&List_Rank_Battle, Scroll_Battle, RankBoard::BattleNode(player.RankGroup), "Data_RB",
             "SaveRankBattleDataCloud", AppData().GetNowBattlePower(), common.rank_battle_min, PowerScore}};
}

std::string Ctr_PopRank::HeaderText(const std::string& downloadTime) const {
    const int group = Player().RankGroup;
    // Group 1 goes by the master name instead of its number.
    if (group == 1) return Localize("{0} 랭커 정보(마스터 그룹)", downloadTime);
    return Localize("{0} 랭커 정보({1} 그룹)", downloadTime, group);
}

std::string Ctr_PopRank::OwnLines(const std::vector<std::optional<OwnRow>>& own) const {
    // An empty entry means that the player is not among the ranked; each board is judged by
    // itself, so one line can show a rank and the other none. With fewer than two entries at()
    // throws.
    const std::optional<OwnRow>& stage = own.at(0);
    const std::optional<OwnRow>& battle = own.at(1);
    const std::string stageLine =
        stage ? Localize("내 스테이지 랭킹 : <color=#FFE300>{0}위</color> - {1}", stage->rank, StageName(stage->val))
              : Localize("내 스테이지 랭킹 : 랭커에 들지 못했습니다.");
    const std::string battleLine = battle ? Localize("내 전투력 랭킹 : <color=#FFE300>{0}위</color> - {1}",
                                                     battle->rank, TableDataMgr::Get3NumDisplayString(battle->val))
                                          : Localize("내 전투력 랭킹 : 랭커에 들지 못했습니다.");
    return stageLine + "\n" + battleLine;
}

std::vector<RankPopup::Board> Ctr_PopRankDevilKing::Boards() {
    // One board for all players: unlike the other popup, its node takes no rank group.
    return {{&List_Rank, Scroll_Rank, RankBoard::DevilKingNode, "Data_RD", "SaveRankDevilKingDataCloud",
             Player().Max_Dmg_DevilKing.Number(), Common().rank_devilking_min, DamageScore}};
}

std::string Ctr_PopRankDevilKing::HeaderText(const std::string& downloadTime) const {
    return Localize("{0} 랭커 정보", downloadTime);
}

std::string Ctr_PopRankDevilKing::OwnLines(const std::vector<std::optional<OwnRow>>& own) const {
    if (const std::optional<OwnRow>& found = own.at(0)) {
        return Localize("내 랭킹 : <color=#FFE300>{0}위</color>\n내 기록 : 데미지 {1}", found->rank,
                        TableDataMgr::Get3NumDisplayString(found->val));
    }
    // Unranked players still see their record, taken from their own save data; ranked ones see the
    // value of their row on the board.
    return Localize("내 랭킹 : 랭커에 들지 못했습니다.\n내 기록 : 데미지 {0}",
                    TableDataMgr::Get3NumDisplayString(Player().Max_Dmg_DevilKing.Number()));
}
