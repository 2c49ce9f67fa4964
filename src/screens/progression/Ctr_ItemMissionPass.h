// One goal of the stage pass or the battle pass. It has two tracks: the free one, taken with a tap once the goal is
// reached, and the ad track, taken after a rewarded ad. A row whose two rewards are taken is finished.
#pragma once

#include <string>

#include "playerdata/AppDefines.h"
#include "shell/widgets/Showable.h"
#include "tables/TableRows.h"

class Ctr_Mission;
class Image;
class Label;

class Ctr_ItemMissionPass : public Showable {
public:
    void SetInfo(int idx);
    // Also makes the record of a row that is newly reached.
    void RefreshUi();
    void BtnClick_GetReward();
    void BtnClick_GetRewardAd();
    void GetRewardAD();

    const TableData_Mission* NowMissionData() const;
    bool IsReached() const;

    int NowIdx = -1;            // in the mission table
    bool isBattlePass = false;  // of the template
    Ctr_Mission* MissionCtr = nullptr;
    Label* lbl_mission = nullptr;
    Image* img_Gauage = nullptr;
    // Of the free track, and with Pre of the ad track. An icon root holds a child per reward type, named after it; a
    // notice shows exactly while its track can be claimed.
    Object *TR_IconRoot = nullptr, *TR_IconRootPre = nullptr;
    Label *lbl_reward = nullptr, *lbl_rewardPre = nullptr;
    Object *Obj_Noti = nullptr, *Obj_NotiPre = nullptr;
    Object *Obj_PanCompleted = nullptr, *Obj_PanCompletedPre = nullptr;

private:
    // The looks of one track.
    struct Track {
        Object* iconRoot;
        Label* reward;
        Object* noti;
        Object* completed;
    };
    Track FreeTrack() const { return {TR_IconRoot, lbl_reward, Obj_Noti, Obj_PanCompleted}; }
    Track AdTrack() const { return {TR_IconRootPre, lbl_rewardPre, Obj_NotiPre, Obj_PanCompletedPre}; }

    void OnShown() override { RefreshUi(); }

    std::string MissionText(const TableData_Mission& row) const;
    float GaugeFill(const TableData_Mission& row) const;
    static void ShowTrack(const Track& track, const std::string& rewardType, int rewardCnt);
    static void ShowTrackState(const Track& track, bool taken, bool reached);
    // Sets the track's flag, finishes the row once both are taken, grants and starts the fly-in.
    void ClaimTrack(bool ad);
    void Grant(const std::string& type, int cnt, const std::string& where) const;
    Task RT_GetRewardAd(std::string where);
};
