/*
 * Opens the game scene on the shop tab and reads what its summons show and report. The player's
 * stage is raised before the scene loads, and the summon levels are set before the tab is tapped.
 * Reported rewards come from the analytics journal on disk.
 */
#include "support/TestShop.h"

#include <fstream>

#include "engine/data/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

// The shop's tab opens past the stage that opens the second skill slot.
void ReachTheShop(PlayerData& player) {
    // at(1) is the second slot's stage and 1 more gets past it; max keeps a player who is already
    // further.
    player.Max_Stage.Number(std::max(player.Max_Stage.Number(), Common().list_unlock_skill_slot.at(1) + 1));
}

}  // namespace

TestShop::TestShop(Language language, DeviceKind kind) : TestFrame(language, kind, ReachTheShop) {
    Tables().DataCommon().list_gacha_cnt_need_up = {10, 25, 50, 100, 200, 400, 800};
    Tap(ui().MenuTabs[InGameUiMgr::ShopTab]->Owner());
}

Ctr_GachaResult& TestShop::souls() {
    return *shop().GachaSoulCtr;
}

Ctr_GachaResult& TestShop::skills() {
    return *shop().GachaSkillCtr;
}

std::vector<Ctr_GachaItem*> TestShop::ShownCells(const Ctr_GachaResult& screen) {
    std::vector<Ctr_GachaItem*> cells;
    for (const CanvasGroup* panel : {screen.CVG_PanGachaOne, screen.CVG_PanGacha10, screen.CVG_PanGacha30}) {
        // Panels are hidden by alpha, which is checked apart from whether a cell is live.
        if (panel->alpha == 0) continue;
        panel->Owner().ForEachBelow<Ctr_GachaItem>([&cells](Ctr_GachaItem& cell) {
            if (cell.IsLive()) cells.push_back(&cell);
        });
    }
    return cells;
}

std::vector<std::string> TestShop::RewardsReported() const {
    std::vector<std::string> rewards;
    std::ifstream journal(install.services.platform.context.JournalPath("analytics"));
    for (std::string line; std::getline(journal, line);) {
        const std::optional<Json> entry = Json::Parse(line);
        // Lines that do not parse are skipped, and a journal that cannot be opened gives an empty
        // list.
        if (entry && (*entry)["event"].String() == "Reward_Show") {
            rewards.push_back((*entry)["properties"]["reward"].String());
        }
    }
    return rewards;
}
