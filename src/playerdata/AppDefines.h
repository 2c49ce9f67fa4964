// The small records and the named constants that the whole game shares.
#pragma once

#include <cstdint>
#include <string>

#include "playerdata/PlayerData.h"

namespace AppDefines {

// What is left of a skill's cool-down, in seconds. Never saved.
struct CooltimeInfo {
    std::string skill_id;
    float leftCoolTime = 0;
};

// One entry of a ranking board.
struct RankInfo {
    std::string uid;
    std::string nick;
    int64_t val = 0;
    JSON_FIELDS(uid, nick, val)
};

// One entry of a mailbox.
struct PostInfo {
    std::string id;
    std::string msg;
    std::string reward_type;
    int64_t reward_cnt = 0;
    std::string end_date;
    JSON_FIELDS(id, msg, reward_type, reward_cnt, end_date)
};

// Keys of the stored preferences.
namespace constPrefKeys {
inline constexpr char BGM[] = "BGM";
inline constexpr char SFX[] = "SFX";
inline constexpr char PUSH[] = "PUSHNOTI";
inline constexpr char POWERSAVE[] = "PWS";
inline constexpr char TUTORIAL[] = "TUTORIAL";
inline constexpr char LastStage[] = "LASTSTAGE";
inline constexpr char Login[] = "Login";
inline constexpr char LoginID[] = "LGUID";
inline constexpr char AgreePrivacy[] = "AGREEPRIVACY";
inline constexpr char CheckSaveCloudDate[] = "CHECKSAVECLOUDDATE";
inline constexpr char OrbStopMyth[] = "ORBSTOPMYTH";
inline constexpr char RobeBless[] = "ROBEBLESS";
inline constexpr char RobeGuard[] = "ROBEGUARD";
inline constexpr char AgreePolicy[] = "GOSPOLICY";
inline constexpr char InstallID[] = "INSTALL_DUID";
inline constexpr char InstallDate[] = "INSTALL_DATE";
inline constexpr char DEVICE_DUID[] = "DEVICE_DUID";
// What became of a save that could not be read, until the player has seen the notice.
inline constexpr char UnreadSaveNotice[] = "UNREADSAVENOTICE";
}  // namespace constPrefKeys

namespace constUpgradeName {
inline constexpr char ATK[] = "atk";
inline constexpr char HP[] = "hp";
inline constexpr char Guard[] = "guard";
}  // namespace constUpgradeName

// Resource paths of the design tables, and bare names of files in the data folder.
namespace constTablePath {
inline constexpr char Data_Player[] = "Data_Player";
// The last save that was flushed to the disk (a second name of that file), which a torn save falls back to.
inline constexpr char Data_Player_Flushed[] = "Data_Player.flushed";

inline constexpr char TD_Stage[] = "Data/TD_Stage";
inline constexpr char TD_Quest[] = "Data/TD_Quest";
inline constexpr char TD_Mission[] = "Data/TD_Mission";
inline constexpr char TD_DunBoss[] = "Data/TD_DunBoss";
inline constexpr char TD_DunGold[] = "Data/TD_DunGold";
inline constexpr char TD_Upgrade[] = "Data/TD_Upgrade";
inline constexpr char TD_Ability[] = "Data/TD_Ability";
inline constexpr char TD_Orb[] = "Data/TD_Orb";
inline constexpr char TD_Staff[] = "Data/TD_Staff";
inline constexpr char TD_Robe[] = "Data/TD_Robe";
inline constexpr char TD_Artifact_Eff[] = "Data/TD_Artifact_Eff";
inline constexpr char TD_Mob[] = "Data/TD_Mob";
inline constexpr char TD_Skill[] = "Data/TD_Skill";
inline constexpr char TD_Shop[] = "Data/TD_Shop";
inline constexpr char TD_Book[] = "Data/TD_Book";
inline constexpr char TD_Common[] = "Data/TD_Common";

// Those of the sample data layer.
inline constexpr char STAGE[] = "TableData/TD_Stage";
inline constexpr char UPGRADE[] = "TableData/TD_Upgrade";
inline constexpr char MOB[] = "TableData/TD_Mob";
inline constexpr char STAGE_PEL[] = "TableData/Data_Stage";
inline constexpr char STATUS_PEL[] = "TableData/Data_Status";
inline constexpr char USER[] = "Data_Play";
}  // namespace constTablePath

namespace constSceneName {
inline constexpr char Logo[] = "LogoScene";
inline constexpr char Loading[] = "LoadingScene";
inline constexpr char Empty[] = "EmptyScene";
inline constexpr char Game[] = "MirkelGameScene";
}  // namespace constSceneName

// Nodes of the cloud database, each keyed further by the user's id.
namespace constCloudNode {
inline constexpr char Player[] = "udata";
inline constexpr char Device[] = "adata";
inline constexpr char Purchases[] = "pdata";
inline constexpr char DeletedPlayer[] = "rdata";
inline constexpr char UnreadPlayer[] =
    "udata_unread";  // Copies that could not be read, kept by the time they were replaced.
}  // namespace constCloudNode

inline constexpr char kAdFreeProduct[] = "pd_ad_free";

}  // namespace AppDefines

using AppDefines::PlayerData;
using AbilityInfo = PlayerData::AbilityInfo;
using ArtifactInfo = PlayerData::ArtifactInfo;
using HaveItemInfo = PlayerData::HaveItemInfo;
using QuestInfo = PlayerData::QuestInfo;
using UpStatInfo = PlayerData::UpStatInfo;
