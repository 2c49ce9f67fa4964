/*
 * Reveals the hint panels one by one and frees the close button at the end. OnShown hides the
 * panels and blocks the button before it starts RT_Reveal, so each opening begins from the same
 * state and draws its chance hints anew.
 */
#include "screens/progression/Ctr_PopGuide.h"

#include "battle/InGameMgr.h"
#include "engine/ui/Button.h"
#include "playerdata/AppDataMgr.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr int EvenOdds = 50;

bool WinsEvenOdds() {
    return RandomInt(0, 100) < EvenOdds;
}

}  // namespace

void Ctr_PopGuide::OnShown() {
    for (Object* panel : {Obj_PanUpgrade, Obj_PanDunGold, Obj_PanSkill, Obj_PanSoul, Obj_PanBless}) {
        panel->SetActive(false);
    }
    btn_Close->interactable = false;
    StartTask("RT_Reveal", RT_Reveal());
}

void Ctr_PopGuide::OnDisabled() {
    ReleaseUnusedMemory();
}

Task Ctr_PopGuide::RT_Reveal() {
    const int best = Player().Max_Stage.Number();
    const CommonData& common = Common();
    co_await NextFrame();
    co_await NextFrame();
    Obj_PanUpgrade->SetActive(true);
    co_await NextFrame();

    if (Battle().NowGameMode == InGameMgr::GameMode::Stage && best > common.unlock_dungeon_gold) {
        Obj_PanDunGold->SetActive(true);
        co_await NextFrame();
    }
    // The soul hint is tied to the skill hint: below this limit it isn't drawn for at all. The
    // index needs at least two entries in the list.
    if (best > common.list_unlock_skill_slot.at(1)) {
        Obj_PanSkill->SetActive(true);
        co_await NextFrame();
        if (WinsEvenOdds()) Obj_PanSoul->SetActive(true);
        co_await NextFrame();
    }
    if (best > common.unlock_bless && WinsEvenOdds()) {
        Obj_PanBless->SetActive(true);
        co_await NextFrame();
    }
    btn_Close->interactable = true;
}
