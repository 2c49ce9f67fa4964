// The task that runs beside every fight: it regenerates the mage and ends the skill buffs.
#include <optional>

#include "battle/ChrController.h"
#include "battle/InGameUiMgr.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Ctr_StatusMenu.h"

namespace {

// Comes due once every recovery term, counted from when there was first something to recover.
class RecoveryTimer {
public:
    bool IsDue(bool lacking) {
        if (!lacking) {
            left_.reset();
            return false;
        }
        const bool due = left_ && *left_ <= 0;
        left_ = left_ && !due ? *left_ - DeltaTime() : AppData().GetNowPlayerCureTerm();
        return due;
    }

private:
    std::optional<float> left_;
};

// True in the frame in which the buff ends.
bool RunsOut(InGameMgr::BuffInfo& buff, std::string_view effect) {
    if (!buff.isOn) return false;
    if (buff.leftTime > 0) {
        buff.leftTime -= DeltaTime();
        return false;
    }
    buff = {};
    Mage().ShowBuffEffect(effect, false);
    return true;
}

}  // namespace

Task InGameMgr::RT_Buff() {
    ChrController& mage = Mage();
    RecoveryTimer hpTimer, mpTimer;
    while (true) {
        co_await NextFrame();
        if (mage.IsDead()) co_return EndBuffs();
        if (hpTimer.IsDue(mage.HP() < mage.SetHp.Number())) mage.SetCure(AppData().GetNowPlayerHP_Cure(true), false);
        if (mpTimer.IsDue(mage.MP() < mage.SetMP.Number())) mage.UseMP(-AppData().GetNowPlayerMP_Cure(true));
        TickBuffs();
    }
}

void InGameMgr::TickBuffs() {
    if (Buff_iceguard.buffVal_l <= 0) Buff_iceguard.leftTime = 0;
    RunsOut(Buff_iceguard, "iceguard");
    if (RunsOut(Buff_bufint, "bufint")) GameUiMgr->MenuUpgradeCtr->RefreshUI_Status();
    RunsOut(Buff_managuard, "managuard");
}

void InGameMgr::EndBuffs() {
    Buff_iceguard = Buff_bufint = Buff_managuard = {};
    for (Object* effect : Mage().TR_RootSkillBuffEff->Children()) effect->SetActive(false);
}

void InGameMgr::StopRTBuff() {
    StopTask("RT_Buff");
    EndBuffs();
    GameUiMgr->MenuUpgradeCtr->RefreshUI_Status();
}
