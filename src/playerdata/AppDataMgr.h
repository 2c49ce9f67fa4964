// The owner of the player: starts the app's data up, keeps the save file and the cloud copy, computes the mage's
// stats, and makes every change of currencies and items. Screens read the player freely and may write its simple
// fields themselves, and then save:
//     Player().Now_Stage.Number(stage);      AppData().SavePlayerData_NoLog();
//
// A change checks no price, balance or limit, which is the caller's job, and has written the save file when it
// returns, or, within a OneSave, when that ends. `where` names its cause and has no effect. Changing something that is
// not owned does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Single.h"
#include "playerdata/AppDefines.h"
#include "playerdata/GameEvents.h"

class AppDataMgr : public LongLived<AppDataMgr>, public GameEvents {
public:
    static constexpr char HostName[] = "AppDataMgr";
    using Callback = std::function<void(bool ok)>;

    PlayerData playerData;
    bool LoadComplete = false;  // The player is loaded, and this install still owns the account.
    std::string duid;           // This install.
    bool mustUpdate = false;    // This version may no longer be played.

    // Saving

    // Flushing costs a battle too much to do at every kill, so only the saves of a grant, of a pause and of a quit,
    // and those that replace the player, wait until the file is on the disk.
    void SavePlayerData_NoLog(Flush flush = Flush::Later);
    // A grant's save, on the disk when it returns unless the fight's own drip of loot says later. Also backs the player
    // up to the cloud, at most once an hour.
    void SavePlayerData(Flush flush = Flush::ToDisk);
    // The fight's kills and the gold and stones that they drop come by the handful late in the game, so their saves
    // are one for every quarter of a second of real time: unflushed, a quarter of a second after the first of them,
    // unless a save before then takes them along. A load or a delete leaves it unwritten.
    void SavePlayerDataSoon();
    void SavePlayerDataCloud(Callback callback = {});
    // While one lives, the saves that changes ask for wait, and its end makes them one, flushed if any of them was to
    // be: a change of several steps (a summon's price and each of its copies) reaches the file whole or not at all,
    // at the cost of one flush. Made and ended within one call; ones made within another add nothing.
    class OneSave {
    public:
        OneSave();
        ~OneSave();
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;
    };
    // Loads and migrates the save file. An unreadable one falls back to the last save flushed to the disk, and without
    // that a new player starts.
    void LoadPlayerData();
    // Takes a cloud copy in place of the player. Text that does not parse replaces nothing and answers false.
    bool ChangePlayerData(std::string_view json);
    // Deletes the save file for good: nothing writes it again in this run. The caller goes on to quit.
    void DeletePlayerData();

    // The cloud copy, and the one install that an account is played on

    // Signed in and online. Otherwise, or when another install has the account, a cloud save never answers.
    bool CanUseCloud() const;
    // Answers false, and uploads nothing, when the device record cannot be read.
    void SaveDataCloud(Callback callback = {});
    // False when another install has taken the account; true when that cannot be told.
    void CheckDeviceChange(Callback callback = {});
    // Tells the player that another install has the account, then logs out and quits.
    void ShowDeviceConflict();
    // Ends when the device check has answered true; after a conflict, never.
    Task RT_ConfirmDevice();
    void SaveDeviceID(Callback callback = {});
    void LogoutDevice();
    void SavePurchaseData(const std::string& transactionId, const std::string& receipt);

    // Remote configuration and notifications

    void RefreshRemoteConfig();
    // None for anything but three numbers joined by dots.
    static std::optional<int64_t> getVersionCkNum(std::string_view version);
    static std::string store_url();
    // The longest absence, in seconds, that the offline reward pays for at the player's best stage.
    float OfflineRewardCapSeconds() const;
    void RegistLocalPush();

    // Stats, computed afresh at every call. `buffCheck` includes the timed buffs. Chances and "Add"s are in percent,
    // unless a comment says otherwise.

    int64_t GetNowBattlePower();
    int64_t GetNowPlayerBaseATK(bool buffCheck);
    float GetNowPlayerTotalAddAtk();
    float GetNowPlayerAtk_Speed();  // Attacks a second.
    int64_t GetNowPlayerHP();
    float GetNowPlayerLabHP();  // A factor.
    float GetNowPlayerTotalAddHP();
    int GetNowPlayerHP_Cure(bool buffCheck);
    int GetNowPlayerMP();
    int GetNowPlayerMP_Cure(bool buffCheck);
    float GetNowPlayerMP_Drain();
    float GetNowPlayerCritical();
    float GetNowPlayerTotalAddCri();
    float GetNowPlayerCriticalPower();  // A factor.
    float GetNowPlayerDoubleCasting();
    float GetNowPlayerAvoid();
    float GetNowPlayerTotalAddDex();
    int GetNowPlayerShield();  // Taken off each hit.
    float GetNowPlayerIntPower();
    float GetNowPlayerMpChange();  // Hit points that one mana point stands in for.
    float GetNowPlayerDefense();   // A fraction.
    float GetNowPlayerAim();
    float GetNowPlayerPenetrate();
    float GetNowPlayerOrbEff(std::string_view type);
    float GetNowPlayerTargetSkillPowerAdd();
    float GetNowPlayerBossAtkAdd();  // A factor.
    float GetNowPlayerSoulAtkAdd();
    float GetNowPlayerNormalMobGetStone();
    int GetNowPlayerNormalMobAddStone();  // Drops beyond the first.
    float GetNowPlayerBossDefense();      // A fraction.
    float GetNowPlayerCureTerm();         // Seconds between two regenerations.
    std::vector<AbilityInfo>& GetEquipAbilityList() { return playerData.AbilitySet(playerData.SelectAbility); }
    ArtifactInfo& GetNowOrbInfo() { return playerData.OrbSlot(playerData.SelectOrb); }

    // Currencies and upgrades

    // The fight's drops pay several times a second, and like its kills leave the flush to the next grant, pause or
    // quit; `Flush::Later` saves them with SavePlayerDataSoon.
    void ChangePlayerGetGold(int64_t val, std::string_view where, Flush flush = Flush::ToDisk);
    void ChangePlayerGetGem(int64_t val, std::string_view where);
    void ChangePlayerUseGem(int64_t val, std::string_view where);
    void ChangePlayerGetStone(int64_t val, std::string_view where, Flush flush = Flush::ToDisk);
    void ChangePlayerUseStone(int64_t val, std::string_view where);
    void ChangePlayerGetKey(int val, std::string_view where);
    void ChangePlayerUseKey(int val, std::string_view where);
    void ChangePlayerAP(int cnt, bool use, std::string_view where);
    // Sets the level and pays `val` gold.
    void ChangePlayerUpgrade(int lv, int64_t val, std::string_view upId, std::string_view where);
    void ChangePlayerGetNoAds();

    // Souls and skills

    void ChangePlayerGetSoul(int cnt, std::string_view soulId, std::string_view where);
    void ChangePlayerGetSkill(int cnt, std::string_view skillId, std::string_view where);
    void ChangePlayerUpSoul(int lv, std::string_view soulId, std::string_view where);
    void ChangePlayerUpSkill(int lv, std::string_view skillId, std::string_view where);
    // Composes surplus copies into copies of the table's next row.
    void SetGradeUpSoul(std::string_view id);
    void SetGradeUpSkill(std::string_view id);
    // These three only roll; the caller grants. A `setGrade` above 0 fixes the grade.
    std::string GetNowGachaSoul(int gachaLv, int setGrade) const;
    std::string GetNowGachaSkill(int gachaLv, int setGrade) const;
    // A soul's id, "gem", or "" for no drop.
    std::string GetNowStageDropSoul(int stageGrade) const;

    // Abilities

    void ChangePlayerGetAblilty(int group, int slot, float val, std::string_view abId, std::string_view where);
    void SetNowGachaAbility(int group, int slot, std::string_view where);
    void SetDefaultAbility(int group);

    // Artifacts and orbs. Those that answer a text answer the new artifact's id. Ids go by value, since the record
    // that the caller read one from is about to go.

    std::string GetPlayerGachaArtifactNew(float addRate, std::string_view where);
    void BreakArtifact(std::string id, int ap);
    std::string ChangeArtifact(std::string id, int selGrade, int ap);
    std::string GradeUpArtifact(std::string id, int selGrade, int ap);
    bool SetPlayerGachaOrb(int slot, int gachaLv, std::string_view where);

    // Staffs and the robe

    void ChangeGetStaff(std::string_view id, std::string_view where);
    void ChangeExpStaff(std::string_view id, int64_t exp, int64_t upStone, std::string_view where);
    void ChangeRobeEnchantSuccess();
    void ChangeRobeEnchantBreak();
    void AddRobeEnchantCount();

    // Progress

    void AddKillMobCount();
    void AddTutoComplete(int idx);
    bool isTutoComplete(int idx) const;

private:
    // Whether this install still has the account; empty when the device record cannot be read.
    void ReadDeviceBinding(std::function<void(std::optional<bool>)> answer);
    void OnFirstRun() override;
    void OnFrame() override;
    Task LoadData();
    void RestoreAccount();
    Task RT_ReportUnreadableSave();
    void OpenStore();
    void OnIAP_FailedRetry(const std::string& productId);
    void SyncAdFree();

    void SetUnreadableSaveAside();
    // `document` is the text that the player was read from.
    void LoadPlayerDataAddNewCheck(std::string_view document);

    void OnCallback_FetchRemoteConfig();
    void CheckVersion();
    void ShowForcedUpdate();
    Task RT_InsistOnUpdate(std::string message);
    void LeaveForStore();
    void ForcedUpdateStopTimescale();

    // The file is closed until the player is loaded and after it was deleted. Only one in use is ever written.
    enum class SaveFile { Closed, Unreadable, InUse };

    // What the saves held by a OneSave asked for.
    struct HeldSaves {
        int holders = 0;
        std::optional<Flush> flush;  // None until one is asked for.
        bool cloudCheck = false;     // One of them was a grant's, which may back up to the cloud.
        bool soon = false;           // One of them was the fight's: unflushed, they wait with it.
    };

    SaveFile saveFile_ = SaveFile::Closed;
    HeldSaves held_;
    bool savingSoon_ = false;  // Until soonAt_, in the engine's real time.
    double soonAt_ = 0;
    std::string written_;             // The player as this run last wrote the file; empty when it may hold another.
    std::optional<int> minutesLost_;  // When this run's unreadable save fell back to the flushed one.
};

inline AppDataMgr& AppData() {
    return AppDataMgr::Instance();
}

inline PlayerData& Player() {
    return AppData().playerData;
}
