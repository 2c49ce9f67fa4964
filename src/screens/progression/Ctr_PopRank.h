// The two ranking popups: best stage and battle power side by side, opened from the in-game frame, and devil-king
// damage, opened from the dungeon menu. Both are shown only to a signed-in player who is online.
#pragma once

#include "screens/progression/RankPopup.h"

class Ctr_PopRank : public RankPopup {
public:
    using RankInfoList = RankBoard::RankInfoList;

    Ctr_PopRank() : RankPopup("LASTRANKCHECK") {}

    RankInfoList List_Rank_Stage, List_Rank_Battle;
    ScrollView* Scroll_Stage = nullptr;
    ScrollView* Scroll_Battle = nullptr;

private:
    std::vector<Board> Boards() override;
    std::string HeaderText(const std::string& downloadTime) const override;
    std::string OwnLines(const std::vector<std::optional<OwnRow>>& own) const override;
};

class Ctr_PopRankDevilKing : public RankPopup {
public:
    using RankInfoList = RankBoard::RankInfoList;

    Ctr_PopRankDevilKing() : RankPopup("LASTDEVILRANKCHECK") {}

    RankInfoList List_Rank;
    ScrollView* Scroll_Rank = nullptr;

private:
    std::vector<Board> Boards() override;
    std::string HeaderText(const std::string& downloadTime) const override;
    std::string OwnLines(const std::vector<std::optional<OwnRow>>& own) const override;
};
