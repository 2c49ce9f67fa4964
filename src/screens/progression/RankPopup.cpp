/*
 * Writes the player's own values to the cloud boards, gets the lists from memory, files or the
 * cloud, and draws them. RefreshRank starts RT_CheckRank, which saves the player, uploads the own
 * entries, fills the lists and then shows the outcome and the rows. The steps share the lists that
 * Boards() points to, and lastCheckTime, which is also kept in the preferences and decides whether
 * the lists are still fresh. The upload comes before the download so that a fresh list can already
 * hold the player's new values.
 */
#include "screens/progression/RankPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/AwaitAnswer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppUtil.h"
#include "services/VL_AppHelper.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/TabButton.h"

namespace {

constexpr float SettleSeconds = 0.3f;

// Fills the localized pattern "MM월 dd일 HH시 mm분", or its translation, with the time.
std::string FormatTime(DateTime time, std::string pattern) {
    const DateTime::Civil civil = time.ToCivil();
    const std::pair<const char*, int> fields[] = {
        {"MM", civil.month}, {"dd", civil.day}, {"HH", civil.hour}, {"mm", civil.minute}};
    // Only the first occurrence of each token is replaced, wherever the translation puts it, and a
    // missing token is skipped. The search is case-sensitive, which keeps month "MM" apart from
    // minute "mm": March 7, 9:05 gives "03월 07일 09시 05분".
    for (const auto& [token, value] : fields) {
        if (const size_t at = pattern.find(token); at != std::string::npos) {
            pattern.replace(at, 2, fmt::format("{:02}", value));
        }
    }
    return pattern;
}

// FillRows uses the result without a null check, so a row must contain each label that it asks for
// by name.
Label* RowLabel(const Object& row, std::string_view name) {
    const Object* child = row.FindDescendant(name);
    return child ? child->Find<Label>() : nullptr;
}

}  // namespace

void RankPopup::RefreshRank() {
    const std::string stored = Preferences().GetString(checkTimeKey_);
    // A time that doesn't parse leaves lastCheckTime as it was, and the age of the lists is then
    // counted from that.
    if (auto parsed = DateTime::Parse(stored)) lastCheckTime = *parsed;
    AppData().RefreshRemoteConfig();
    if (tab_NickPublic) tab_NickPublic->SetOn(Player().RankNickPublic);
    StartTask("RT_CheckRank", RT_CheckRank());
}

void RankPopup::OnDisabled() {
    ReleaseUnusedMemory();
}

Task RankPopup::RT_CheckRank() {
    Obj_LoadRank->SetActive(true);
    Obj_LoadSpin->SetActive(true);
    lbl_rankLoad->Owner().SetActive(false);
    lbl_getRankInfo->SetText("");

    // Only the end of the save is awaited. Its result is not used, so a failed save doesn't keep
    // the rankings from loading.
    co_await AwaitAnswer<bool>([](auto reply) { AppData().SavePlayerDataCloud(reply); });
    Frame().ShowLoading(false);
    co_await RT_SaveMyRank();

    const std::vector<Board> boards = Boards();
    bool succeeded = true;
    if (!LoadFromCache(boards)) {
        // The download stands left of the && so that it runs for every board; the other way round,
        // one failure would skip the boards after it.
        for (const Board& board : boards) succeeded = co_await DownloadBoard(board) && succeeded;
        lastCheckTime = LocalNow();
        Preferences().SetString(checkTimeKey_, lastCheckTime.Text());
    }
    co_await RealSeconds(SettleSeconds);

    // One board without entries is enough for Empty, even if the others are filled, but a failed
    // download takes precedence.
    const bool empty = std::ranges::any_of(boards, [](const Board& board) { return board.list->infos.empty(); });
    ShowOutcome(!succeeded ? Outcome::Failed : empty ? Outcome::Empty : Outcome::Shown);
    RefreshUI();
}

// The lists in memory, or the cache files when a list is empty, while the last download is at most an hour old. A
// file that cannot be read means downloading again.
bool RankPopup::LoadFromCache(const std::vector<Board>& boards) const {
    const double sinceDownload = LocalNow().SecondsSince(lastCheckTime);
    // A download time ahead of the clock, which was turned back since, is no reason to keep the lists.
    if (sinceDownload < 0 || sinceDownload > CacheSeconds) return false;
    // One missing file means downloading all boards again, even when every list is still in
    // memory.
    if (!std::ranges::all_of(boards, [](const Board& board) { return AppUtil::ExistEncryptFile(board.cacheFile); })) {
        return false;
    }
    if (std::ranges::none_of(boards, [](const Board& board) { return board.list->infos.empty(); })) return true;
    // The files are read into a separate vector first, so that an unreadable one leaves none of
    // the lists replaced.
    std::vector<RankBoard::RankInfoList> cached;
    for (const Board& board : boards) {
        std::optional<RankBoard::RankInfoList> list = RankBoard::LoadCache(board.cacheFile);
        if (!list) return false;
        cached.push_back(std::move(*list));
    }
    for (size_t index = 0; index < boards.size(); ++index) *boards[index].list = std::move(cached[index]);
    return true;
}

// On a failure the board keeps what it held, and so does its file.
TaskOf<bool> RankPopup::DownloadBoard(Board board) {
    const DatabaseNode best = RankBoard::Best(VL_AppHelper::Instance().CloudDBRoot, board.node);
    // The lambda holds a reference to best, which stays alive in the suspended coroutine until the
    // answer comes.
    const auto answer = co_await AwaitAnswer<Answer<std::string>>([&best](auto reply) { best.Read(reply); });
    if (!answer.Ok()) {
        LogWarning("Failed to load {} data. {}", board.node, answer.error.message);
        co_return false;
    }
    LogInfo("Success to load {} data.", board.node);
    // A board that has no entries yet counts as a success: its empty list is cached as well and
    // leads to Outcome::Empty.
    board.list->infos = RankBoard::ReadBoard(answer.value);
    RankBoard::SaveCache(*board.list, board.cacheFile);
    co_return true;
}

// An entry below its minimum is neither written nor taken away.
Task RankPopup::RT_SaveMyRank() {
    const PlayerData& player = Player();
    // The id and the name are copied before the first wait, so all boards of one run get the same
    // name even if the player flips the switch meanwhile.
    const std::string uid = player.uid;
    const std::string nick = RankBoard::PublicNick(player);
    for (const Board& board : Boards()) {
        // A value equal to the minimum is skipped too: with a minimum of 100, 101 is the first to
        // be written.
        if (board.ownValue <= board.minimum) continue;
        const DatabaseNode own = RankBoard::Node(VL_AppHelper::Instance().CloudDBRoot, board.node).Child(uid);
        const std::string entry = RankBoard::EntryJson(nick, board.ownValue);
        const auto written = co_await AwaitAnswer<Answer<>>([&own, &entry](auto reply) { own.Write(entry, reply); });
        // A failed write is only logged, and the loop goes on to the next board.
        if (!written.Ok()) LogWarning("{} failed : {}", board.saveLogName, written.error.message);
    }
}

// Obj_LoadRank stays up for Failed and Empty along with the message, while the spinner stops in
// every case.
void RankPopup::ShowOutcome(Outcome outcome) {
    Obj_LoadRank->SetActive(outcome != Outcome::Shown);
    Obj_LoadSpin->SetActive(false);
    lbl_rankLoad->Owner().SetActive(outcome != Outcome::Shown);
    if (outcome == Outcome::Failed) {
        lbl_rankLoad->SetText(Localize("랭킹을 불러오지 못했습니다.\n잠시 후 다시 시도해 주세요."));
    } else if (outcome == Outcome::Empty) {
        lbl_rankLoad->SetText(Localize("아직 랭킹에 오른 기록이 없습니다."));
    }
}

void RankPopup::RefreshUI() {
    if (!isStart) return;
    std::vector<std::optional<OwnRow>> own;
    // There is one slot per board in the order of Boards(), empty where the player isn't among the
    // rows.
    for (const Board& board : Boards()) own.push_back(FillRows(board));
    lbl_getRankInfo->SetText(HeaderText(FormatTime(lastCheckTime, Localize("MM월 dd일 HH시 mm분"))));
    lbl_myNickName->SetPlainText(RankBoard::ShownNick(RankBoard::OwnNick(Player()), NickLetters));
    lbl_myRankInfo->SetText(OwnLines(own));
}

// The rows already exist under the scroll content: those beyond the list are hidden, and entries
// beyond the last row are neither drawn nor searched for the player. Ranks come from the position
// alone, so two equal values still get different ranks.
std::optional<RankPopup::OwnRow> RankPopup::FillRows(const Board& board) const {
    const PlayerData& player = Player();
    const std::vector<AppDefines::RankInfo>& infos = board.list->infos;
    std::optional<OwnRow> own;
    const std::vector<Object*> rows = board.scroll->content->Children();
    for (int index = 0; index < std::ssize(rows); ++index) {
        Object& row = *rows[index];
        row.SetActive(index < std::ssize(infos));
        if (!row.IsActive()) continue;
        const AppDefines::RankInfo& entry = infos[index];
        // The id decides, as two players may carry the same nickname.
        const bool isOwn = entry.uid == player.uid;
        if (isOwn) own = OwnRow{index + 1, entry.val};
        RowLabel(row, "lbl_rank")->SetText(Localize("{0}위", index + 1));
        RowLabel(row, "lbl_score")->SetText(board.scoreText(entry.val));
        Label& nick = *RowLabel(row, "lbl_nickname");
        nick.color = isOwn ? colorMyNick : colorNickDefault;
        nick.SetPlainText(RankBoard::ShownNick(isOwn ? RankBoard::OwnNick(player) : entry.nick, NickLetters));
    }
    board.scroll->ScrollToTop();
    return own;
}

// The flag is saved at once: a name taken out of the rankings must stay out after a restart.
void RankPopup::BtcClick_TabNickPublic() {
    PlayerData& player = Player();
    player.RankNickPublic = !player.RankNickPublic;
    if (tab_NickPublic) tab_NickPublic->SetOn(player.RankNickPublic);
    AppData().SavePlayerData_NoLog();
    // Uploads the own entries again under the name that now applies. The lists in memory and their
    // files are left alone.
    StartTask("RT_SaveMyRank", RT_SaveMyRank());
}
