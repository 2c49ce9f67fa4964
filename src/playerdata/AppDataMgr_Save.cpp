// The save file, the cloud copy, and the binding of an account to one install.

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/data/Json.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppUtil.h"
#include "playerdata/PlayerSetup.h"
#include "playerdata/SceneLinks.h"
#include "services/VL_AppHelper.h"
#include "shell/GameSpeed.h"
#include "shell/localization/Localize.h"

namespace {

namespace prefs = AppDefines::constPrefKeys;
namespace cloud = AppDefines::constCloudNode;
using AppDefines::constTablePath::Data_Player;
using AppDefines::constTablePath::Data_Player_Flushed;

constexpr double kCloudBackupSeconds = 3600;
// How long the fight's kills and drops may wait for their save, in real time: a wave's kills and the drops that fly
// from them come within it, and a process killed loses no more.
constexpr double kSoonSeconds = 0.25;

struct SavedDocument {
    std::string text;
    PlayerData player;
};

std::optional<SavedDocument> ReadSaveFile(std::string_view name) {
    try {
        std::string text = AppUtil::LoadEncryptFile(name);
        std::optional<PlayerData> player = PlayerData::FromJson(text);
        if (player) return SavedDocument{std::move(text), std::move(*player)};
        LogWarning("The save file {} does not parse", name);
    } catch (const std::runtime_error& error) {
        LogWarning("The save file {} cannot be read: {}", name, error.what());
    }
    return std::nullopt;
}

// What went with the torn save: the play since the flushed one, a minute at least.
int MinutesLostSinceFlushedSave() {
    const auto torn = AppUtil::EncryptFileTime(Data_Player), flushed = AppUtil::EncryptFileTime(Data_Player_Flushed);
    if (!torn || !flushed) return 1;
    return std::max(1, static_cast<int>(std::ceil(torn->SecondsSince(*flushed) / 60)));
}

// A last attempt that lies ahead was stamped by a clock set forward, and waiting for it would keep the cloud behind.
bool IsCloudBackupDue() {
    const DateTime lastAttempt = DateTime::ParseOrLongAgo(Preferences().GetString(prefs::CheckSaveCloudDate));
    const double since = LocalNow().SecondsSince(lastAttempt);
    return Device::Current().online && (since < 0 || since > kCloudBackupSeconds);
}

std::string OrEmptyMark(const std::string& text) {
    return text.empty() ? "empty" : text;
}

}  // namespace

// A kill's save comes right after its mission's, with nothing changed between: the file holds it already, and only a
// flush would add to it.
void AppDataMgr::SavePlayerData_NoLog(Flush flush) {
    if (held_.holders > 0) {
        held_.flush = held_.flush == Flush::ToDisk ? Flush::ToDisk : flush;
        return;
    }
    savingSoon_ = false;
    if (saveFile_ == SaveFile::Unreadable) SetUnreadableSaveAside();
    if (saveFile_ != SaveFile::InUse) return;
    std::string json = playerData.ToJson();
    if (flush == Flush::Later && json == written_) return;
    const bool saved = AppUtil::SaveEncryptFile(json, Data_Player, flush, Data_Player_Flushed);
    written_ = saved ? std::move(json) : std::string();
}

void AppDataMgr::SavePlayerData(Flush flush) {
    SavePlayerData_NoLog(flush);
    if (held_.holders > 0) {
        held_.cloudCheck = true;
    } else if (IsCloudBackupDue()) {
        SaveDataCloud();
    }
}

void AppDataMgr::SavePlayerDataSoon() {
    if (held_.holders > 0) {
        held_.soon = true;
        return SavePlayerData_NoLog(Flush::Later);
    }
    if (std::exchange(savingSoon_, true)) return;
    soonAt_ = Engine::Current().time.real + kSoonSeconds;
}

void AppDataMgr::OnFrame() {
    if (savingSoon_ && Engine::Current().time.real >= soonAt_) SavePlayerData(Flush::Later);
}

AppDataMgr::OneSave::OneSave() {
    ++AppData().held_.holders;
}

AppDataMgr::OneSave::~OneSave() {
    AppDataMgr& data = AppData();
    if (--data.held_.holders > 0) return;
    const HeldSaves asked = std::exchange(data.held_, {});
    if (!asked.flush) return;
    if (asked.soon && *asked.flush == Flush::Later) {
        data.SavePlayerDataSoon();
    } else {
        asked.cloudCheck ? data.SavePlayerData(*asked.flush) : data.SavePlayerData_NoLog(*asked.flush);
    }
}

void AppDataMgr::SavePlayerDataCloud(Callback callback) {
    SavePlayerData_NoLog(Flush::ToDisk);
    SaveDataCloud(std::move(callback));
}

void AppDataMgr::LoadPlayerData() {
    saveFile_ = SaveFile::InUse;
    written_.clear();
    savingSoon_ = false;
    if (AppUtil::ExistEncryptFile(Data_Player)) {
        if (auto saved = ReadSaveFile(Data_Player)) {
            playerData = std::move(saved->player);
            return LoadPlayerDataAddNewCheck(saved->text);
        }
        saveFile_ = SaveFile::Unreadable;
        // A power cut can leave the last save, which was not flushed, without its contents.
        if (auto flushed = ReadSaveFile(Data_Player_Flushed)) {
            minutesLost_ = MinutesLostSinceFlushedSave();
            LogWarning("The save is unreadable, so the one flushed {} minutes before it is loaded", *minutesLost_);
            playerData = std::move(flushed->player);
            LoadPlayerDataAddNewCheck(flushed->text);
            return SavePlayerData();
        }
    }
    // A save lost or unreadable starts a new player, whom the hourly backup would put over the account's cloud copy
    // while the install stays linked. Linking again brings that copy back.
    Preferences().Remove(prefs::Login);
    playerData = NewPlayer(VL_AppHelper::Instance().ev_uuid);
    SavePlayerData();
}

// The notice waits in the preferences until the player has seen it, even through a close or an update.
void AppDataMgr::SetUnreadableSaveAside() {
    written_.clear();
    const auto keptAt = AppUtil::SetAsideEncryptFile(Data_Player, "unreadable");
    if (keptAt) saveFile_ = SaveFile::InUse;
    const std::string kept = keptAt.value_or(Engine::Current().DataDir()).string();
    LogWarning("The unreadable save is kept in {}", kept);
    Json notice = Json::Of({{"kept", std::filesystem::path(kept).filename().string()}});
    if (minutesLost_) notice.Set("minutes_lost", *minutesLost_);
    Preferences().SetString(prefs::UnreadSaveNotice, notice.Dump());
}

void AppDataMgr::LoadPlayerDataAddNewCheck(std::string_view document) {
    const bool saveAtOnce = MigratePlayer(playerData, VL_AppHelper::Instance().ev_uuid);
    const std::string migrated = playerData.ToJson();
    RepairPlayer(playerData);
    // What a repair changes is what this build's tables lack; a build that has them can take the document back.
    if (playerData.ToJson() != migrated) {
        const auto keptAt = AppUtil::KeepAsideEncryptFile(document, Data_Player, "before-repair");
        LogWarning("The save needed repairs; as it was, it is kept in {}", keptAt.value_or("no file").string());
    }
    if (saveAtOnce) SavePlayerData_NoLog();
}

bool AppDataMgr::ChangePlayerData(std::string_view json) {
    auto copy = PlayerData::FromJson(json);
    if (!copy) {
        LogWarning("The cloud copy does not parse, so the player stays");
        return false;
    }
    playerData = std::move(*copy);
    LoadPlayerDataAddNewCheck(json);
    CapUpgradeLevels(playerData);
    SavePlayerData_NoLog(Flush::ToDisk);
    return true;
}

void AppDataMgr::DeletePlayerData() {
    saveFile_ = SaveFile::Closed;
    written_.clear();
    AppUtil::DeleteEncryptFile(Data_Player);
    AppUtil::DeleteEncryptFile(Data_Player_Flushed);
}

bool AppDataMgr::CanUseCloud() const {
    return Preferences().GetInt(prefs::Login) > 0 && Device::Current().online;
}

void AppDataMgr::SaveDataCloud(Callback callback) {
    if (saveFile_ == SaveFile::Closed) return;
    Preferences().SetString(prefs::CheckSaveCloudDate, LocalNow().Text());
    if (!CanUseCloud()) return;
    ReadDeviceBinding([this, callback](std::optional<bool> stillOurs) {
        // Unread, the record might name another install, whose copy an upload would overwrite.
        if (!stillOurs) {
            LogWarning("The device record cannot be read, so the cloud copy is left as it is");
            if (callback) callback(false);
            return;
        }
        if (!*stillOurs) {
            GameSpeed::Get().Begin(GameSpeed::Cause::OtherDevice);
            return ShowDeviceConflict();
        }
        VL_AppHelper::Instance().SaveGameDataCloud(cloud::Player, playerData.ToJson(), [callback](bool written) {
            if (!written) LogWarning("User Data Write Failed");
            if (callback) callback(written);
        });
    });
}

void AppDataMgr::CheckDeviceChange(Callback callback) {
    const auto answer = [callback](bool stillOurs) {
        if (callback) callback(stillOurs);
    };
    if (!CanUseCloud()) return answer(true);
    ReadDeviceBinding([answer](std::optional<bool> stillOurs) { answer(stillOurs.value_or(true)); });
}

void AppDataMgr::ReadDeviceBinding(std::function<void(std::optional<bool>)> answer) {
    VL_AppHelper::Instance().LoadGameDataCloud(cloud::Device, [this, answer](bool read, const std::string& text) {
        if (!read) return answer(std::nullopt);
        const Json record = Json::Parse(text).value_or(Json());
        if (!record["duid"].IsString()) {
            answer(true);
            return SaveDeviceID();
        }
        const bool stillOurs = record["duid"].String() == duid;
        if (!stillOurs) LogWarning("OtherDevice Used : {}", record["model"].String());
        answer(stillOurs);
    });
}

void AppDataMgr::ShowDeviceConflict() {
    const std::string message = Localize("다른기기에서 로그인하였습니다. 게임을 초기화 하고 종료합니다.");
    const auto leave = [this] {
        LogoutDevice();
        Engine::Current().Quit();
    };
    if (auto* game = GameSceneLink::Current()) {
        game->ShowGameAlert(message, leave);
    } else if (auto* dialog = SystemDialogLink::Current()) {
        dialog->ShowAlert(
            "Auth Failed", message, [leave](bool) { leave(); }, "OK");
    }
}

void AppDataMgr::SaveDeviceID(Callback callback) {
    const Json record =
        Json::Of({{"duid", duid}, {"date", AppUtil::TimeStamp(UtcNow(), "_")}, {"model", Device::Current().Model()}});
    VL_AppHelper::Instance().SaveGameDataCloud(cloud::Device, record.Dump(), [callback](bool written) {
        if (callback) callback(written);
        LogWarning("SaveDeviceID : {}", written);
    });
}

void AppDataMgr::LogoutDevice() {
    VL_AppHelper::Instance().SignOut_CloudAuth();
    DeletePlayerData();
    Preferences().RemoveAll();
    Preferences().SetString(prefs::InstallID, duid);
    GameSpeed::Get().Begin(GameSpeed::Cause::OtherDevice);
}

// The record goes under the linked account alone: an install that is not linked has no session to write with.
void AppDataMgr::SavePurchaseData(const std::string& transactionId, const std::string& receipt) {
    if (Preferences().GetInt(prefs::Login) <= 0) return;
    const Json record = Json::Of({{"tid", OrEmptyMark(transactionId)}, {"rc", OrEmptyMark(receipt)}});
    const std::string key = fmt::format("{}_{}", AppUtil::TimeStamp(UtcNow(), "_"), RandomInt(100, 1000));
    VL_AppHelper::Instance().SaveGameDataCloudChild(cloud::Purchases, key, record.Dump(), [](bool written) {
        if (!written) LogWarning("User Purchase Data Write Failed");
    });
}
