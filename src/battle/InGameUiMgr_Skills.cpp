// What a cast does, the mage's shout, and the auto-cast loop.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "battle/ChrController.h"
#include "battle/Ctr_BtnSkill.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/AudioMgr.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

// Shared by the ice guard and the attack buff; the mana guard works out its own time from its
// power.
constexpr float BuffSeconds = 10;

// The whole struct is assigned, so a second cast replaces the running buff and its time instead of
// adding to them.
void IceGuard(float power) {
    Battle().Buff_iceguard = {
        .isOn = true, .leftTime = BuffSeconds, .buffVal_l = Scaled(AppData().GetNowPlayerHP(), power)};
}

void Heal(float power) {
    const float orbFactor = 1 + AppData().GetNowPlayerOrbEff("heal") / 100;
    Mage().SetCure(Cut(static_cast<float>(AppData().GetNowPlayerHP()) * power * orbFactor), true);
}

void RaiseAttack(float power) {
    Battle().Buff_bufint = {.isOn = true, .leftTime = BuffSeconds, .buffVal_f = power};
    Frame().MenuUpgradeCtr->RefreshUI_Status();
}

void ReduceCooltimes(float power) {
    for (Ctr_BtnSkill* button : Frame().List_SkillSlot) button->SetReduceCoolTime(power);
}

void ManaGuard(float power) {
    // Here the power sets how long the buff lasts, not how strong it is: 0.1 gives 10 seconds.
    Battle().Buff_managuard = {.isOn = true, .leftTime = power * 100};
}

// In the order of BuffSkillIds.
constexpr std::array<void (*)(float power), std::size(BuffSkillIds)> BuffEffects{
    [](float) {}, IceGuard, Heal, RaiseAttack, ReduceCooltimes, ManaGuard};

// The idx is a key and not a row position, hence the search. An unknown idx throws, so callers
// need no check of their own.
const TableData_Skill& SkillAt(int idx) {
    const auto& skills = Tables().TD_Skill();
    const auto found = std::ranges::find(skills, idx, &TableData_Skill::idx);
    if (found == skills.end()) throw std::out_of_range(fmt::format("No skill has the idx {}", idx));
    return *found;
}

}  // namespace

void InGameUiMgr::RefreshSkillSlot() {
    for (int i = 0; i < std::ssize(List_SkillSlot); ++i) List_SkillSlot[i]->SetSlot(i);
}

// The slots are set first, so that the cooldown of the change starts on buttons that already stand
// for the new group.
void InGameUiMgr::ChangeSkillGroup() {
    RefreshSkillSlot();
    for (Ctr_BtnSkill* button : List_SkillSlot) button->SetChangeCoolTime();
}

void InGameUiMgr::ResetSkillAllCooltime() {
    List_Skill_Cooltime.clear();
    for (Ctr_BtnSkill* button : List_SkillSlot) button->ResetAllCooltime();
}

// Null means that the skill has no record. Use the pointer at once: TickCooltimes may erase the
// record that it points to.
AppDefines::CooltimeInfo* InGameUiMgr::FindCooltime(std::string_view skillId) {
    const auto found = std::ranges::find(List_Skill_Cooltime, skillId, &AppDefines::CooltimeInfo::skill_id);
    return found == List_Skill_Cooltime.end() ? nullptr : &*found;
}

void InGameUiMgr::TickCooltimes() {
    for (AppDefines::CooltimeInfo& record : List_Skill_Cooltime) {
        if (record.leftCoolTime > 0) record.leftCoolTime -= DeltaTime();
    }
    // Erasing waits for its own pass, as it would upset the loop above. A record with 0.01 seconds
    // left in a frame of 0.016 falls below zero there and goes in the same call.
    std::erase_if(List_Skill_Cooltime, [](const auto& record) { return record.leftCoolTime < 0; });
}

// The type of the second argument picks the overload: int64_t points for an attack, a float
// fraction for a buff. A plain int would be ambiguous.
void InGameUiMgr::PlayerSkillUse(int skillIdx, int64_t attackPoints) {
    const TableData_Skill& skill = SkillAt(skillIdx);
    if (skill.grand) Battle().SetCameraSkillEffect();
    Mage().SetAtkSkill(skillIdx, attackPoints);
    DoSkill(skill.shout);
}

void InGameUiMgr::PlayerSkillUse(int buffIdx, float fraction) {
    // Turns the table's idx into the position that BuffSkillIds and BuffEffects share:
    // kFirstBuffIdx itself gives 0, whose effect is empty, so that cast has only its action, its
    // look and its shout.
    const size_t buff = buffIdx - kFirstBuffIdx;
    Mage().SetBuffSkillAction();
    Mage().ShowBuffEffect(BuffSkillIds[buff], true);
    BuffEffects.at(buff)(fraction);
    DoSkill(SkillAt(buffIdx).shout);
}

// Both kinds of cast end here. The global cooldown goes to all the buttons, not just to the one
// that cast.
void InGameUiMgr::DoSkill(const std::string& comment) {
    ShowCommentChr(comment, true);
    PlaySFX(snd_skill);
    for (Ctr_BtnSkill* button : List_SkillSlot) button->SetGlobalCoolTime();
}

void InGameUiMgr::ShowCommentChr(const std::string& comment, bool saySoundPlay) {
    if (saySoundPlay) PlaySFX(snd_comment);
    PlaceComment();
    // An earlier shout that is still typing is stopped first, so that it neither writes into the
    // new text nor hides it early.
    StopTask("SayCommentChr");
    StartTask("SayCommentChr", SayCommentChr(comment));
}

// Again each frame while it shows, so that it stays over the mage's head as the camera zooms and shakes: a grand skill
// shouts as its zoom begins.
void InGameUiMgr::PlaceComment() {
    Obj_comment->SetPosition(Battle().ToScreen(Mage().PointAt(BodyPoint::myHead)) + commentOffset);
}

// The text is taken by value because the task outlives the call that started it; a reference could
// dangle after the first wait.
Task InGameUiMgr::SayCommentChr(std::string comment) {
    lbl_comment->SetText(" ");
    Obj_comment->SetActive(true);
    co_await NextFrame();
    for (size_t typed = 1; typed <= comment.size(); ++typed) {
        co_await NextFrame();
        lbl_comment->SetText(std::string_view(comment).substr(0, typed));
    }
    co_await Seconds(1);
    Obj_comment->SetActive(false);
}

void InGameUiMgr::OnClickTab_SkillAuto() {
    Player().AutoSkill = !Player().AutoSkill;
    AppData().SavePlayerData_NoLog();
    Tab_AutoSkill->SetOn(Player().AutoSkill);
    RestartAutoSkill();
}

// Stopping first keeps a single loop running however often this is called, and leaves none when
// the setting is off.
void InGameUiMgr::RestartAutoSkill() {
    StopTask("RT_AutoSkillUse");
    if (Player().AutoSkill) StartTask("RT_AutoSkillUse", RT_AutoSkillUse());
}

// It goes on from the button that cast last, so that the first slots don't starve the later ones.
Task InGameUiMgr::RT_AutoSkillUse() {
    co_await NextFrame();
    size_t slot = 0;
    while (true) {
        while (slot < List_SkillSlot.size() && !List_SkillSlot[slot]->AutoSkillUse()) ++slot;
        // After a cast the slot stays put, so the next search begins with the same button. With
        // three buttons and a cast from slot 1, it tries 1, then 2, and only when both refuse does
        // it start over from 0 after the short pause.
        if (slot < List_SkillSlot.size()) {
            co_await Seconds(Common().global_skill_cooltime);
        } else {
            slot = 0;
        }
        co_await Seconds(0.1f);
    }
}
