// A skill's shout, whether the camera joins in, whether the skill menu shows the staffs' targeted bonus and whether the
// orb cuts its cooldown are written in its row of skill.tsv. Today's skills keep what the game did with them before,
// but for two shouts that were misspelt ("METEO!", "FIRE STROM").
#include <gtest/gtest.h>

#include "battle/ChrController.h"
#include "battle/Ctr_BtnSkill.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Label.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "support/TestGame.h"
#include "tables/NumberText.h"
#include "tables/TableDataMgr.h"

namespace {

// What one skill is expected to do. The test reads grand from the bloom, targeted from the bonus
// shown in the skill's popup, and area from the shortened cooldown and its mark beside the time.
struct Kind {
    const char *id, *shout;
    bool grand, targeted, area;
};

constexpr Kind TodaysSkills[] = {
    {"dart", "MAGIC DART!", false, false, false},
    {"icethorn", "ICE THORN!", false, true, false},
    {"heal", "HEAL!", false, false, false},
    {"groundspike", "GROUND SPIKE!", false, true, false},
    {"fireboom", "FIRE BOOM!", false, true, false},
    {"iceguard", "ICE GUARD!", false, false, false},
    {"icelance", "ICE LANCE!", false, true, false},
    {"fireball", "FIRE BALL!", false, true, false},
    {"coldwind", "COLD WIND!", false, false, true},
    {"divinearrow", "DIVINE ARROW!", false, true, false},
    {"lightning", "LIGHTNING!", false, true, false},
    {"firewall", "FIRE WALL!", false, false, true},
    {"bufint", "INT BLESS!", false, false, false},
    {"cyclone", "CYCLONE!", false, false, true},
    {"rockfall", "METEOR!", true, false, true},
    {"timereduce", "TIME CONTROL!", false, false, false},
    {"needlerain", "SPEAR STORM!", true, false, true},
    {"managuard", "MANA EXPLOSION!", false, false, false},
    {"thunder_storm", "THUNDER STORM", true, false, false},
    {"fire_storm", "FIRE STORM", true, false, false},
};

AbilityInfo OrbEffect(const char* type, float percent) {
    AbilityInfo effect{.id = type};
    effect.val.Number(percent);
    return effect;
}

TEST(SkillKinds, TodaysSkillsShoutShakeAndShowTheirBonusesAsBefore) {
    TestGame game;
    game.EnterAt(400, [](PlayerData& player) {
        // The two effects have different sizes, so neither can pass for the other: 20 percent must
        // shorten area skills, and 10 is the number looked for in the popup's text.
        player.Orb = {
            .id = "orb", .grade = 6, .list_effect = {OrbEffect("area_skill", 20), OrbEffect("target_skill", 10)}};
        player.SelectOrb = 0;
    });
    game.WaitUntil([] { return !Battle().isLoading && Mage().TargetChr.IsAlive(); }, 30);
    const std::string bonus = FactorText(TenthsText(10));
    for (const Kind& kind : TodaysSkills) {
        SCOPED_TRACE(kind.id);
        ASSERT_TRUE(Tables().FindSkill(kind.id));
        const TableData_Skill& skill = *Tables().FindSkill(kind.id);
        // Without this the bloom of one skill would still be on for the next: rockfall turns it
        // on, and timereduce right after it must show none.
        Battle().ResetAllCamEff();
        // The type of the second argument selects the kind of use: skills before kFirstBuffIdx get
        // a whole number, the others a fraction.
        if (skill.idx < kFirstBuffIdx) {
            Frame().PlayerSkillUse(skill.idx, int64_t{1});
        } else {
            Frame().PlayerSkillUse(skill.idx, 0.01f);
        }
        // Checked before any frame runs, so the effect must start with the use itself.
        EXPECT_EQ(Battle().Ctr_BloomOpt->enabled, kind.grand) << "the camera joins a grand skill";
        game.RunFrames(20);
        EXPECT_EQ(Frame().lbl_comment->Text(), kind.shout);

        EXPECT_FLOAT_EQ(OrbCooltimeCut(skill), kind.area ? skill.cooltime * 0.2f : 0)
            << "the orb cuts an area skill's cooldown";
        // The popup takes the row's position in the table, not the skill's idx. Subtracting the
        // table's start gives it, which holds because FindSkill points into that same table.
        Frame().MenuSkillCtr->PopSelectCtr->SetItem(static_cast<int>(&skill - Tables().TD_Skill().data()));
        const std::string shown = game.TextOf("lbl_skill").value_or("");
        EXPECT_EQ(shown.find(bonus) != std::string::npos, kind.targeted) << shown;
        // The popup must agree with OrbCooltimeCut: a reduction in brackets appears beside the
        // time of area skills and of no others.
        EXPECT_EQ(game.TextOf("lbl_time").value_or("").find("(-") != std::string::npos, kind.area);
    }
}

}  // namespace
