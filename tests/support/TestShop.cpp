#include "support/TestShop.h"

#include <stdexcept>

#include "battle/Ctr_ChangePower.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Inspect.h"
#include "scenes/game/Dialogs.h"
#include "scenes/game/ProgressScreens.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/ShopMenu.h"
#include "scenes/menus/TowerPopup.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/progression/Ctr_Quest.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/upgrade/Ctr_Book.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_PopTower.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/Ctr_Dialog.h"
#include "shell/widgets/Ctr_MoveTweenObj.h"
#include "tables/TableDataMgr.h"

namespace {

// Icons that fly to the screen's corner and stay there, so that a test can count those that flew.
Object* IconPool(Object& canvas, const char* name) {
    Object& pool = kit::Group(canvas, name);
    for (int i = 0; i < 40; ++i) pool.AddHiddenChild("Icon", Center(40, 40)).Add<Ctr_MoveTweenObj>();
    return &pool;
}

}  // namespace

TestShop::TestShop(Language language, DeviceKind kind) : install(kind) {
    LocalizedManager::Instance().ChangeGameLanguage(language);
    Tables().DataCommon().list_gacha_cnt_need_up = {10, 25, 50, 100, 200, 400, 800};
    Object& services = game.Root().AddHiddenChild("Services");
    battle.GameUiMgr = &frame;
    frame.MissionCtr = &BuildMissionWindow(services);
    MarkMissionButton(*frame.MissionCtr, services.AddChild("Mission"), services.AddChild("Obj_LockMission"));
    frame.MainQuestCtr = &BuildQuestBar(services.AddChild("Pan_Quest"));
    frame.MenuMobCtr = &services.AddChild("Souls").Add<Ctr_MonsterMenu>();
    frame.MenuSkillCtr = &services.AddChild("Skills").Add<Ctr_SkillMenu>();
    frame.BookCtr = &BuildBook(services);
    MarkBookButton(*frame.BookCtr, services.AddChild("Book"));
    frame.MenuUpgradeCtr = &services.AddChild("Status").Add<Ctr_StatusMenu>();
    frame.MenuUpgradeCtr->Obj_PanArtifact = &services.AddChild("Artifacts");
    frame.MenuUpgradeCtr->Obj_PanAbility = &services.AddChild("Abilities");
    frame.MenuDunCtr = &services.AddChild("Dungeons").Add<Ctr_DungeonMenu>();
    frame.TowerCtr = &BuildTowerPopup(services);
    frame.ChangePowerCtr = &services.AddChild("Power").Add<Ctr_ChangePower>();
    for (Label** label : {&frame.lbl_Gold, &frame.lbl_Gem, &frame.lbl_toast, &frame.ChangePowerCtr->lbl_lastPower,
                          &frame.ChangePowerCtr->lbl_nowPower}) {
        *label = &services.AddChild("Label").Add<Label>();
    }
    frame.Pan_Toast = &frame.lbl_toast->Owner();
    frame.Pan_Toast->SetActive(false);
    frame.Pan_Loading = &services.AddChild("Loading");
    frame.Pan_Loading->SetActive(false);

    Object& canvas = Canvas::Create(game.Root());
    kit::Sheet(canvas, "Sky", Fill(), Color::Hex(0x35678a));
    Object& panel = kit::Sheet(canvas, "Menu", BottomBand(615).At(0, 160));
    Object& popups = kit::Group(canvas, "Popups");
    frame.MenuShopCtr = &BuildShopMenu(panel, popups);
    frame.TR_MoveGetGem = IconPool(canvas, "TR_MoveGetGem");
    frame.TR_MoveGetKey = IconPool(canvas, "TR_MoveGetKey");
    frame.TR_MoveGetAP = IconPool(canvas, "TR_MoveGetAP");
    frame.DialogCtr = &BuildGameDialog(canvas);
    LocalizeLabelsBelow(canvas);
    game.RunFrames(2);
}

void TestShop::Tap(std::string_view name) {
    const std::vector<Control*> controls = LiveControls(name);
    if (controls.empty() || !CanTap(*controls.front())) throw std::logic_error("Cannot tap " + std::string(name));
    dynamic_cast<Button&>(*controls.front()).OnClick();
    game.RunFrames(2);
}

bool TestShop::Offers(std::string_view name) const {
    const std::vector<Control*> controls = LiveControls(name);
    return !controls.empty() && CanTap(*controls.front());
}

std::string TestShop::Toast() const {
    return frame.Pan_Toast->IsActive() ? frame.lbl_toast->Text() : "";
}

std::string TestShop::Alert() const {
    return frame.DialogCtr->Obj_PanAlert->IsLive() ? frame.DialogCtr->lbl_alert->Text() : "";
}

void TestShop::Pay(bool buy) {
    game.RunFrames(2);
    LocalStore& store = install.services.platform.store;
    if (!store.Offered()) throw std::logic_error("The store offers nothing");
    buy ? store.Buy() : store.Cancel();
    game.RunFrames(3);
}

int TestShop::Flying(const Object* pool) {
    return static_cast<int>(std::ranges::count_if(pool->Children(), &Object::IsActive));
}

Ctr_GachaResult& TestShop::souls() const {
    return *shop().GachaSoulCtr;
}

Ctr_GachaResult& TestShop::skills() const {
    return *shop().GachaSkillCtr;
}

std::vector<Ctr_GachaItem*> TestShop::ShownCells(const Ctr_GachaResult& screen) {
    std::vector<Ctr_GachaItem*> cells;
    for (const CanvasGroup* panel : {screen.CVG_PanGachaOne, screen.CVG_PanGacha10, screen.CVG_PanGacha30}) {
        if (panel->alpha == 0) continue;
        panel->Owner().ForEachBelow<Ctr_GachaItem>([&cells](Ctr_GachaItem& cell) {
            if (cell.IsLive()) cells.push_back(&cell);
        });
    }
    return cells;
}
