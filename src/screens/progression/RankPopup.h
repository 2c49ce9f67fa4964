// What the ranking popups share. Each showing saves the player to the cloud, uploads the player's own entries that
// reach their minimums, then downloads the popup's boards, or reuses what it has when the last download is at most
// an hour old, and fills the rows of its lists.
//
// A list's content holds its row objects, each with the labels "lbl_rank", "lbl_score" and "lbl_nickname"; row i
// shows the entry ranked i + 1, and an own entry beyond the last row is not counted as found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "screens/progression/RankBoard.h"
#include "shell/widgets/Showable.h"

class Label;
class ScrollView;
class TabButton;

class RankPopup : public Showable {
public:
    static constexpr double CacheSeconds = 60 * 60;
    // Names longer than this are cut.
    static constexpr int NickLetters = 14;

    void RefreshRank();
    void RefreshUI();
    void BtcClick_TabNickPublic();

    DateTime lastCheckTime;
    Object* Obj_LoadRank = nullptr;  // covers the lists until they can be shown
    Object* Obj_LoadSpin = nullptr;  // on the cover while the lists load
    Label* lbl_rankLoad = nullptr;   // on the cover, in its place: why the lists cannot be shown
    Label* lbl_getRankInfo = nullptr;
    Label* lbl_myNickName = nullptr;
    Label* lbl_myRankInfo = nullptr;
    TabButton* tab_NickPublic = nullptr;
    Color colorMyNick = Color::White;
    Color colorNickDefault{0, 0, 1, 1};

protected:
    // One board of the popup as the player now stands: the node follows the player's group.
    struct Board {
        RankBoard::RankInfoList* list;
        ScrollView* scroll;
        std::string node;
        const char* cacheFile;
        const char* saveLogName;  // names the upload in the log
        int64_t ownValue;
        int64_t minimum;  // only a value above it is uploaded
        std::string (*scoreText)(int64_t val);
    };
    struct OwnRow {
        int rank;
        int64_t val;
    };

    explicit RankPopup(const char* checkTimeKey) : checkTimeKey_(checkTimeKey) {}

    virtual std::vector<Board> Boards() = 0;
    virtual std::string HeaderText(const std::string& downloadTime) const = 0;
    // One entry for each board, in the order of Boards().
    virtual std::string OwnLines(const std::vector<std::optional<OwnRow>>& own) const = 0;

private:
    enum class Outcome { Shown, Failed, Empty };

    void OnFirstShown() override { OnShown(); }
    void OnShown() override { RefreshRank(); }
    void OnDisabled() override;

    Task RT_CheckRank();
    Task RT_SaveMyRank();
    TaskOf<bool> DownloadBoard(Board board);
    bool LoadFromCache(const std::vector<Board>& boards) const;
    void ShowOutcome(Outcome outcome);
    std::optional<OwnRow> FillRows(const Board& board) const;

    const char* checkTimeKey_;
};
