// Currencies, levels and counters: the changes that involve no roll of a grade.

#include "playerdata/AppDataMgr.h"
#include "playerdata/PlayerSetup.h"
#include "playerdata/SceneLinks.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;

void AddCopies(std::vector<HaveItemInfo>& owned, std::string_view id, int count) {
    if (id.empty()) return;
    HaveItemInfo* item = FindById(owned, id);
    if (!item) item = &owned.emplace_back(HaveItemInfo{std::string(id), Crypt_Int(1)});
    item->have_acc.Add(count);
}

struct Composition {
    int copies = 0;
    std::string_view into;  // Empty when no row follows that can be owned.
};

// Books the copies that the item's surplus makes, for the caller to grant.
template <class Row>
Composition Compose(HaveItemInfo* item, const std::vector<Row>& table, const std::vector<int>& haveMaxByGrade,
                    int topGrade) {
    const auto row = item ? std::ranges::find(table, item->id, &Row::_id) : table.end();
    if (row == table.end() || row->grade > std::ssize(haveMaxByGrade)) return {};

    const int64_t need = Common().need_grade_up;
    const int64_t surplus = item->have_acc.Number() - item->lv_pro.Number() * need - haveMaxByGrade[row->grade - 1];
    if (surplus < need) return {};
    const int copies = static_cast<int>(surplus / need);
    item->lv_pro.Add(copies);

    const auto next = std::next(row);
    return {copies, next != table.end() && next->grade <= topGrade ? next->_id : std::string_view()};
}

// Leaving level n costs n times `upStone`.
int StaffLevel(int64_t stonesPaid, int64_t upStone, int topLevel) {
    int level = 1;
    while (level < topLevel && stonesPaid >= SaturatingMultiply(upStone, level * (level + 1) / 2)) ++level;
    return level;
}

}  // namespace

void AppDataMgr::ChangePlayerGetGold(int64_t val, std::string_view, Flush flush) {
    playerData.Gold.Add(val);
    flush == Flush::Later ? SavePlayerDataSoon() : SavePlayerData();
}

void AppDataMgr::ChangePlayerGetGem(int64_t val, std::string_view) {
    playerData.Gem.Add(val);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerUseGem(int64_t val, std::string_view) {
    playerData.Gem.Subtract(val);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerGetStone(int64_t val, std::string_view, Flush flush) {
    playerData.Stone.Add(val);
    flush == Flush::Later ? SavePlayerDataSoon() : SavePlayerData();
}

void AppDataMgr::ChangePlayerUseStone(int64_t val, std::string_view) {
    playerData.Stone.Subtract(val);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerGetKey(int val, std::string_view) {
    playerData.Key.Add(val);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerUseKey(int val, std::string_view) {
    playerData.Key.Subtract(val);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerAP(int cnt, bool use, std::string_view) {
    use ? playerData.AP.Subtract(cnt) : playerData.AP.Add(cnt);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerUpgrade(int lv, int64_t val, std::string_view upId, std::string_view) {
    UpStatInfo* upgrade = FindById(playerData.List_Upgrade, upId);
    if (!upgrade) return;
    playerData.Gold.Subtract(val);
    upgrade->lv.Number(lv);
    upgrade->pay_acc.Add(val);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerGetNoAds() {
    playerData.NoAds.Add(RandomInt(1100, 20000));
    CanUseCloud() ? SavePlayerDataCloud() : SavePlayerData();
}

void AppDataMgr::ChangePlayerGetSoul(int cnt, std::string_view soulId, std::string_view) {
    AddCopies(playerData.List_Mob, soulId, cnt);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerGetSkill(int cnt, std::string_view skillId, std::string_view) {
    AddCopies(playerData.List_Skill, skillId, cnt);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerUpSoul(int lv, std::string_view soulId, std::string_view) {
    if (HaveItemInfo* soul = FindById(playerData.List_Mob, soulId)) soul->lv.Number(lv);
    SavePlayerData();
}

void AppDataMgr::ChangePlayerUpSkill(int lv, std::string_view skillId, std::string_view) {
    if (HaveItemInfo* skill = FindById(playerData.List_Skill, skillId)) skill->lv.Number(lv);
    SavePlayerData();
}

void AppDataMgr::SetGradeUpSoul(std::string_view id) {
    const Composition made =
        Compose(FindById(playerData.List_Mob, id), Tables().TD_Mob(), Common().list_soul_have_max, kTopSoulGrade);
    if (!made.into.empty()) ChangePlayerGetSoul(made.copies, made.into, "grade_up");
}

void AppDataMgr::SetGradeUpSkill(std::string_view id) {
    const Composition made = Compose(FindById(playerData.List_Skill, id), Tables().TD_Skill(),
                                     Common().list_skill_have_max, std::numeric_limits<int>::max());
    if (!made.into.empty()) ChangePlayerGetSkill(made.copies, made.into, "grade_up");
}

void AppDataMgr::ChangePlayerGetAblilty(int group, int slot, float val, std::string_view abId, std::string_view) {
    auto& set = playerData.AbilitySet(group);
    if (slot < 0 || slot >= std::ssize(set)) return;
    set[slot] = {std::string(abId), AppDefines::Crypt_Float(val)};
    SavePlayerData();
}

void AppDataMgr::SetDefaultAbility(int group) {
    auto& set = playerData.AbilitySet(group);
    set.clear();
    for (int slot = 0; slot < kAbilitySlots; ++slot) set.push_back(StartingAbility(slot));
    SavePlayerData();
}

void AppDataMgr::ChangeGetStaff(std::string_view id, std::string_view) {
    playerData.List_Staff.push_back({std::string(id), Crypt_Int(1)});
    SavePlayerData();
}

void AppDataMgr::ChangeExpStaff(std::string_view id, int64_t exp, int64_t upStone, std::string_view) {
    UpStatInfo* staff = FindById(playerData.List_Staff, id);
    if (!staff) return;
    staff->pay_acc.Add(exp);
    const int topLevel = Common().max_lv_staff;
    if (topLevel > 1) staff->lv.Number(StaffLevel(staff->pay_acc.Number(), upStone, topLevel));
    SavePlayerData();
}

void AppDataMgr::ChangeRobeEnchantSuccess() {
    if (playerData.RobeEnchant.Number() >= std::ssize(Tables().TD_Robe())) return;
    playerData.RobeEnchant.Add(1);
    AddRobeEnchantCount();
}

void AppDataMgr::ChangeRobeEnchantBreak() {
    playerData.RobeEnchant.Number(0);
    AddRobeEnchantCount();
}

void AppDataMgr::AddRobeEnchantCount() {
    playerData.Cnt_RobeEnchant.Add(1);
    SavePlayerDataCloud();
}

// The kill's quest and mission count with it, in one save that waits a moment for the other kills and drops.
void AppDataMgr::AddKillMobCount() {
    const OneSave kill;
    playerData.Acc_KillMob.Add(1);
    if (auto* game = GameSceneLink::Current()) game->CountKill();
    SavePlayerDataSoon();
}

void AppDataMgr::AddTutoComplete(int idx) {
    if (isTutoComplete(idx)) return;
    playerData.List_TutoComplete.push_back(idx);
    SavePlayerData_NoLog();
}

bool AppDataMgr::isTutoComplete(int idx) const {
    return std::ranges::find(playerData.List_TutoComplete, idx) != playerData.List_TutoComplete.end();
}
