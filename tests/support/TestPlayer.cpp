/*
 * Builds a started install and puts its player into a wanted state, either from save text or by
 * filling the lists from the loaded tables. The static helpers work on the global player and
 * tables, so a TestPlayer has to exist before they are called.
 */
#include "support/TestPlayer.h"

#include "playerdata/AppUtil.h"
#include "tables/TableDataMgr.h"

using AppDefines::Crypt_Int;
using AppDefines::Crypt_Long;
using AppDefines::constTablePath::Data_Player;

TestPlayer::TestPlayer(DeviceKind kind) : services(kind, servicesDir, cloudDir) {
    services.device.uniqueId = "device-12345";
    services.device.appVersion = "1.2.3";
    AppData();
    // 2 seconds are 100 frames of 0.02 s; a start-up that needs longer ends in the throw below.
    services.game.RunSeconds(2);
    if (!AppData().LoadComplete) throw std::runtime_error("The start-up did not finish");
}

PlayerData TestPlayer::Saved() {
    // Throws when the file's text does not parse as a player.
    return PlayerData::FromJson(AppUtil::LoadEncryptFile(Data_Player)).value();
}

void TestPlayer::Load(const std::string& json) {
    // The text goes through the encrypted file, so the load takes the path of an ordinary save.
    AppUtil::SaveEncryptFile(json, Data_Player);
    AppData().LoadPlayerData();
}

void TestPlayer::OwnEverything() {
    PlayerData& player = Player();
    player.Max_Stage = player.Now_Stage = Crypt_Int(Tables().LastStage());
    // Set before the lists, because the staffs copy Stone and the upgrades copy Gold.
    player.Gold = player.Gem = player.Stone = Crypt_Long(1'234'567'890'123);
    player.RobeEnchant.Number(7);
    player.List_Skill.clear();
    player.List_Staff.clear();

    const auto mastered = [](const std::string& id) {
        return HaveItemInfo{id, Crypt_Int(100), Crypt_Int(4321), Crypt_Int(321)};
    };
    for (const auto& row : Tables().TD_Skill()) player.List_Skill.push_back(mastered(row._id));
    for (const auto& row : Tables().TD_Mob()) {
        if (row.grade <= kTopSoulGrade) player.List_Mob.push_back(mastered(row._id));
    }
    for (const auto& row : Tables().TD_Staff()) player.List_Staff.push_back({row.id, Crypt_Int(100), player.Stone});
    for (const auto& row : Tables().TD_Book()) player.Book_Info.push_back({row._id, false, false, Crypt_Int(10)});
    for (const auto& row : Tables().TD_Mission()) {
        row.kind == "day" ? player.Mission_Day.push_back({row._id}) : player.List_ClearMissionPass.push_back(row._id);
    }
    for (UpStatInfo& upgrade : player.List_Upgrade) {
        upgrade = {upgrade.id, Crypt_Int(Tables().FindUpgrade(upgrade.id)->max_lv), player.Gold};
    }

    for (int i = 0; i < Common().artifact_have_max; ++i) AppData().GetPlayerGachaArtifactNew(100, "test");
    for (size_t i = 0; i < player.List_Slot_Artifact.size(); ++i) {
        // Slots take artifacts from the end of the list backwards, so it must hold at least as
        // many as there are slots.
        player.List_Slot_Artifact[i] = player.List_Artifact.rbegin()[i].id;
    }
    for (int set = 0; set < 3; ++set) {
        AppData().SetDefaultAbility(set);
        AppData().SetPlayerGachaOrb(set, 10, "test");
    }
}
