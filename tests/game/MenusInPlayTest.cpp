// The upgrade menus, the shop's summons, the quest bar, the missions and passes and the book, played through the
// real frame as a player would, and what each of them gave still there after a restart.
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "battle/Ctr_BtnSkill.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "battle/MobSoulCtr.h"
#include "engine/core/Files.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppUtil.h"
#include "screens/progression/Ctr_ItemMissionPass.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/progression/Ctr_Quest.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "shell/flow/Tips.h"
#include "shell/localization/Localize.h"
#include "support/TestGame.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr int Stage = 300;

// The tables are loaded afresh at each launch: what a test keeps across a restart is a copy.

int64_t Gems() {
    return Player().Gem.Number();
}

// The id must be one in the player's list, as the answer of the search is used without a check.
int UpgradeLevel(std::string_view id) {
    return FindById(Player().List_Upgrade, id)->lv.Number();
}

// Counts over every soul, so a summon of ten adds ten whichever souls came. The int64_t start
// makes the whole sum 64 bits wide.
int64_t SoulCopies() {
    return std::accumulate(Player().List_Mob.begin(), Player().List_Mob.end(), int64_t{0},
                           [](int64_t sum, const auto& soul) { return sum + soul.have_acc.Number(); });
}

// Empties the slots without removing them, since the length of the list is the number of slots.
void ClearSlots(std::vector<std::string>& slots) {
    for (std::string& slot : slots) slot.clear();
}

// Closes the app, starts it again and walks back into the game.
void Restart(TestGame& game) {
    // What Player() answers after this comes from the save, which is how each test tells what was
    // kept from what was only shown. References and pointers into the player, the tables or the
    // frame must be fetched again.
    game.Relaunch();
    game.Enter();
}

// GoogleTest makes a new fixture for each test, so each starts with a game of its own. The tests
// that choose a language make their game themselves.
class MenusInPlay : public testing::Test {
protected:
    TestGame game;
};

TEST_F(MenusInPlay, AHeldUpgradeBuysGrowingBatchesThatLastAcrossARestart) {
    // 2 to the 60th, about 1.15 quintillion: more than the hold can spend, and still well inside
    // 64 bits.
    game.EnterAt(Stage, [](PlayerData& player) { player.Gold.Number(int64_t{1} << 60); });
    const int before = UpgradeLevel("atk");
    const int64_t gold = Player().Gold.Number();

    game.Hold("BtnClick", 3);
    const int after = UpgradeLevel("atk");
    // With 0.35 s before the repeat and 0.05 s a step, the timing used for the daily mission
    // below, three seconds hold 53 steps. One level a step would stay under 60, so passing it
    // takes growing batches.
    EXPECT_GT(after - before, 60) << "more than a level a step once the hold has gone on";
    EXPECT_LT(Player().Gold.Number(), gold);
    EXPECT_EQ(game.TextOf("lbl_lv"), "Lv." + std::to_string(after));
    // A hold that outlived its release would go on buying during this second.
    game.Wait(1);
    EXPECT_EQ(UpgradeLevel("atk"), after) << "the release ends the hold";

    Restart(game);
    EXPECT_EQ(UpgradeLevel("atk"), after);
    EXPECT_EQ(game.TextOf("lbl_lv"), "Lv." + std::to_string(after));
}

TEST_F(MenusInPlay, ASummonOfTenShowsItsResultAndGrantsTenCopies) {
    game.EnterAt(Stage);
    const int64_t gems = Gems(), copies = SoulCopies();
    const int summons = Player().Acc_GachaSoul.Number();
    game.Tap("OnClickMenuTab(4)");
    game.Tap("BtnClick_SoulGacha10");

    // The button comes only when the reveal is over, so the results are read after this.
    ASSERT_TRUE(game.WaitFor("BtnClick_Close", 10)) << "the reveal ends";
    EXPECT_TRUE(game.ShowsText("Summon complete!"));
    EXPECT_EQ(Gems(), gems - 10 * Common().gacha_pay_jewel);
    // Copies are counted rather than kinds of soul, since the ten may repeat one another or souls
    // already owned.
    EXPECT_EQ(SoulCopies(), copies + 10);
    game.Tap("BtnClick_Close");
    EXPECT_FALSE(game.CanTap("BtnClick_Close"));
    EXPECT_EQ(game.TextOf("lbl_GachaSoulCnt"), "10/60");

    Restart(game);
    // Compared with the count from before the summon, while the label is compared with its exact
    // text: the player must start with none counted toward the 60.
    EXPECT_EQ(Player().Acc_GachaSoul.Number(), summons + 10);
    EXPECT_EQ(SoulCopies(), copies + 10);
    game.Tap("OnClickMenuTab(4)");
    EXPECT_EQ(game.TextOf("lbl_GachaSoulCnt"), "10/60");
}

TEST_F(MenusInPlay, AnAllInRepeatEndsWithItsScreenAndTheNextSummonCostsOnlyItsOwnPrice) {
    // Gems for many summons, so the repeat cannot stop merely for want of them.
    game.EnterAt(800, [](PlayerData& player) { player.Gem.Number(30000); });
    game.Tap("OnClickMenuTab(4)");
    game.Tap("BtnClick_SoulGacha30");
    ASSERT_TRUE(game.WaitFor("BtnClick_Allin(true)", 10));
    game.Tap("BtnClick_Allin(true)");
    // Lets the repeat get going, so that the back key interrupts it.
    game.Wait(0.5);
    game.Back();
    ASSERT_FALSE(game.CanTap("BtnClick_Allin(false)")) << "the back key hid the results";
    // Read only once the screen is hidden: what the repeat spent until then is its own affair, and
    // from here on nothing may go.
    const int64_t gems = Gems();
    const int summons = Player().Acc_GachaSoul.Number();
    game.Wait(5);
    EXPECT_EQ(Gems(), gems) << "nothing is summoned behind the hidden screen";

    game.Tap("BtnClick_SoulGacha10");
    // A fixed wait and not one for the close button: a repeat left over from before would have the
    // time to summon again and show in the gems.
    game.Wait(8);
    EXPECT_EQ(Gems(), gems - 10 * Common().gacha_pay_jewel);
    EXPECT_EQ(Player().Acc_GachaSoul.Number(), summons + 10);
    EXPECT_TRUE(game.CanTap("BtnClick_Close"));
    EXPECT_TRUE(game.CanTap("BtnClick_Allin(true)")) << "the repeat is offered again, not taken";
}

// The equipped page's slots that are not locked, as ids and values.
std::vector<std::pair<std::string, float>> RerolledSlots() {
    std::vector<std::pair<std::string, float>> slots;
    for (const AbilityInfo& slot : Player().AbilitySet(Player().SelectAbility)) {
        if (!slot.locked) slots.emplace_back(slot.id, slot.val.Number());
    }
    return slots;
}

// True when at least one unlocked slot has a grade of 6 or more. A slot whose id has no row in the
// table, as an empty one, counts as not high.
bool RolledHigh() {
    return std::ranges::any_of(RerolledSlots(), [](const auto& slot) {
        const auto& rows = Tables().TD_Ability();
        const auto row = std::ranges::find(rows, slot.first, &TableData_Ability::_id);
        return row != rows.end() && row->grade > 5;
    });
}

TEST_F(MenusInPlay, AnAbilityRolledHighByAQuickTapIsAnnouncedAndNotRerolledByTheNextTap) {
    game.EnterAt(1200);
    game.Tap("OnClickTab_Ability");
    // The Korean text is the key, so the test expects the alert in whatever language the game runs
    // in.
    const std::string alert = Localize("S등급 이상 특성이 개방되었습니다.");
    // The rolls are random, so the test keeps trying until a first tap rolls high.
    for (int tries = 0; tries < 300; ++tries) {
        game.Tap("BtnClick_GachaAbility");
        // Asked right after the tap, with no wait: the slots already hold the roll while its
        // announcement is still to come.
        if (!RolledHigh()) {
            // After an ordinary roll a second quick tap is allowed and rolls again. That one may
            // itself come up high, so its alert gets half a second to appear and is closed before
            // the next try.
            game.Tap("BtnClick_GachaAbility");
            game.Wait(0.5);
            game.TryTap("BtnClick_Alert");
            continue;
        }
        // Both are taken between the two taps, so they show whether the second one changed a slot
        // or took a stone.
        const auto rolled = RerolledSlots();
        const int64_t stones = Player().Stone.Number();
        game.Tap("BtnClick_GachaAbility");  // within the first tap's wait
        ASSERT_TRUE(game.WaitFor("BtnClick_Alert", 1));
        EXPECT_EQ(game.TextOf("lbl_alert"), alert);
        EXPECT_EQ(RerolledSlots(), rolled) << "the second tap rerolls nothing";
        EXPECT_EQ(Player().Stone.Number(), stones);
        return;
    }
    // Reached only when all 300 first taps stayed at grade 5 or below.
    FAIL() << "no tap rolled high";
}

TEST_F(MenusInPlay, ASkillAndASoulEquippedFromTheirMenusFightInTheBattle) {
    // With every slot empty, what is equipped lands in the first one, and nothing else can be
    // taken for it in the fight.
    game.EnterAt(Stage, [](PlayerData& player) {
        ClearSlots(player.List_Slot_Skill);
        ClearSlots(player.List_Slot_Soul);
    });
    // The ids are copied, since the rows they come from do not outlast the restart. The first
    // button of each menu is expected to be the first row of its table.
    const std::string skill = Tables().TD_Skill().front()._id;
    const std::string soul = Tables().TD_Mob().front()._id;

    game.Tap("OnClickMenuTab(1)");
    game.Tap("BtnClick", 0);
    game.Tap("BtnClick_Equip");
    EXPECT_EQ(Player().List_Slot_Skill.front(), skill) << "into the first open slot";
    const Ctr_BtnSkill& button = *Frame().List_SkillSlot.front();
    // Asserted before the next line reads through it; the slot in battle has no data while nothing
    // is equipped.
    ASSERT_NE(button.NowSkillData(), nullptr);
    EXPECT_EQ(button.NowSkillData()->_id, skill);
    // A cooldown under the skill's id appears once it has been cast, so the test need not look for
    // the spell itself.
    EXPECT_TRUE(game.WaitUntil([&] { return Frame().FindCooltime(skill) != nullptr; }, 20)) << "the mage casts it";

    game.Tap("OnClickMenuTab(2)");
    game.Tap("BtnClick", 0);
    game.Tap("BtnClick_Equip");
    EXPECT_EQ(Player().List_Slot_Soul.front(), soul);
    const MobSoulCtr& companion = *Battle().MobSoulList.front();
    ASSERT_NE(companion.NowSoulMob(), nullptr);
    EXPECT_EQ(companion.NowSoulMob()->_id, soul);
    // Souls attack in different ways, each with its own object that is active meanwhile. Any of
    // the three counts, so the test holds for whichever soul comes first in the table.
    const auto attacks = [&] {
        return companion.TR_ShootRoot->IsActive() || companion.Obj_AtkThunderRoot->IsActive() ||
               companion.Obj_AtkSprayRoot->IsActive();
    };
    EXPECT_TRUE(game.WaitUntil(attacks, 20)) << "the soul attacks";

    Restart(game);
    game.Wait(2);  // The souls come out of the portal with the mage.
    EXPECT_EQ(Player().List_Slot_Skill.front(), skill);
    EXPECT_EQ(Player().List_Slot_Soul.front(), soul);
    // Fetched anew from the restarted frame. When the slot came back empty, the comparison below
    // fails on an empty id instead of reading through null.
    const auto* kept = Frame().List_SkillSlot.front()->NowSkillData();
    EXPECT_EQ(kept ? kept->_id : "", skill);
    const auto* back = Battle().MobSoulList.front()->NowSoulMob();
    EXPECT_EQ(back ? back->_id : "", soul);
}

// The slot choice and the soul screen offered a sixth slot, which no stage opens.
TEST_F(MenusInPlay, AtTheLastStageEverySkillAndSoulSlotOnOfferIsOpen) {
    // Slots open by the highest stage reached, so that is what is raised to the table's last.
    game.EnterAt(Stage, [](PlayerData& player) { player.Max_Stage = AppDefines::Crypt_Int(Tables().LastStage()); });
    game.Tap("OnClickMenuTab(1)");
    auto& choice = static_cast<Ctr_PopEquipSkill&>(*Frame().MenuSkillCtr->PopEquipCtr);
    // Opened directly: with slots free, the equip button puts the skill into the first of them and
    // never asks. The choice is live only after a frame has run, hence the RunFrames before the
    // assertion.
    choice.SetInfo(Tables().TD_Skill().front()._id);
    game.RunFrames();
    ASSERT_TRUE(choice.IsLive());
    // As many slots on offer as the player's list holds, so none is shown that could not be
    // filled.
    EXPECT_EQ(choice.list_slot.size(), Player().List_Slot_Skill.size());
    for (size_t slot = 0; slot < choice.list_slot.size(); ++slot) {
        EXPECT_FALSE(choice.list_slot[slot]->Obj_Locked->IsActive()) << "skill slot " << slot;
        // at() throws if there are fewer fingers than slots, where an index would read past the
        // end.
        EXPECT_TRUE(choice.Obj_Fingers.at(slot)->IsActive()) << "skill slot " << slot;
    }

    game.Tap("ClosePopup");
    game.Tap("OnClickMenuTab(2)");
    const Ctr_MonsterMenu& souls = *Frame().MenuMobCtr;
    EXPECT_EQ(souls.list_slot.size(), Player().List_Slot_Soul.size());
    for (size_t slot = 0; slot < souls.list_slot.size(); ++slot)
        EXPECT_FALSE(souls.list_slot[slot]->Obj_Locked->IsActive()) << "soul slot " << slot;
}

TEST_F(MenusInPlay, AFinishedQuestPaysItsGemsAndTheNextOneFollows) {
    game.EnterAt(Stage);
    // Rows are copied, not referred to, because they are compared again after the restart.
    const TableData_Quest first = Tables().TD_Quest().at(0);
    const TableData_Quest second = Tables().TD_Quest().at(1);
    ASSERT_EQ(Player().MainQuest.id, first._id);
    const std::string text = game.TextOf("lbl_Quest").value_or("");
    const int64_t gems = Gems();

    // Nothing is played first: entering at stage 300 is enough for the first quest to be finished
    // and claimable.
    game.Tap("BtnClick_GetReward");
    EXPECT_EQ(Gems(), gems + first.reward_cnt);
    EXPECT_EQ(Player().MainQuest.id, second._id);
    EXPECT_NE(game.TextOf("lbl_Quest"), text);

    Restart(game);
    EXPECT_EQ(Player().MainQuest.id, second._id);
    EXPECT_EQ(Gems(), gems + first.reward_cnt);
}

// The type must have a daily row, as the search is not checked. The answer refers into the table,
// so a caller that restarts the game takes a copy.
const TableData_Mission& DailyRow(std::string_view type) {
    const auto& rows = Tables().TD_Mission();
    return *std::ranges::find_if(rows, [&](const auto& row) { return row.kind == "day" && row.type == type; });
}

TEST_F(MenusInPlay, UpgradesCountTowardTheDailyMissionWhichIsClaimedOnce) {
    game.EnterAt(Stage, [](PlayerData& player) { player.Gold.Number(int64_t{1} << 60); });
    const TableData_Mission row = DailyRow("upgrade");
    // A third of a second before the repeat, a twentieth for each step, and half a second to
    // spare: a goal of 30 would make it 2.35 s. At one level or more a step, that reaches the
    // goal.
    game.Hold("BtnClick", 0.35 + 0.05 * row.goal + 0.5);
    // Read after the hold, so that only the claim can account for the difference.
    const int64_t gems = Gems();

    game.Tap("BtnClick_Mission");
    game.Tap("OnClickTab_Day");
    game.Tap("BtnClick_GetReward");
    // The gems can be compared with the row's reward only if that is what it pays.
    ASSERT_EQ(row.reward_type, "jewel");
    EXPECT_EQ(Gems(), gems + row.reward_cnt);
    // Searches again at each call, because the restart replaces the player and a kept pointer
    // would be stale. Null means that the mission has no record.
    const auto record = [&] { return FindById(Player().Mission_Day, row._id); };
    ASSERT_NE(record(), nullptr);
    EXPECT_TRUE(record()->getReward);
    EXPECT_FALSE(game.CanTap("BtnClick_GetReward")) << "nothing else is claimable";

    Restart(game);
    ASSERT_NE(record(), nullptr);
    EXPECT_TRUE(record()->getReward);
    game.Tap("BtnClick_Mission");
    game.Tap("OnClickTab_Day");
    EXPECT_FALSE(game.CanTap("BtnClick_GetReward")) << "a claimed mission stays claimed";
    EXPECT_EQ(Gems(), gems + row.reward_cnt);
}

// Claiming every daily mission at once is one change to the player, on the disk in one flushed save.
TEST_F(MenusInPlay, ClaimingEveryDailyMissionIsOneFlushedSave) {
    game.EnterAt(Stage, [](PlayerData& player) {
        // Dates the missions with the day on which the game starts, so that they stand as today's
        // and keep the progress given below.
        player.NowDayMissionSetDate = Driver::DefaultStartTime().DateText();
        for (const TableData_Mission& row : Tables().TD_Mission()) {
            // The mission for clearing the others is given no progress here. If the claim makes a
            // record for it, that record too must be claimed, as the check on the whole list
            // demands.
            if (row.kind != "day" || row.type == "clear_day_mission") continue;
            player.Mission_Day.push_back({.id = row._id, .progress = AppDefines::Crypt_Int(row.goal)});
        }
    });
    game.Tap("BtnClick_Mission");
    game.Tap("OnClickTab_Day");
    const std::filesystem::path save = game.dataDir.Path() / "Data_Player.dat";
    // Counted after the menu is open, so that no save from entering or from the taps before is
    // taken for the claim's.
    const int flushed = FlushedWrites(save);
    game.Tap("BtnClick_GetAllDay");
    EXPECT_EQ(FlushedWrites(save) - flushed, 1);
    EXPECT_TRUE(std::ranges::all_of(Player().Mission_Day, &QuestInfo::getReward));
    // Read from the file and not from the running game: the one flushed save must already hold the
    // records and the pay. value() throws if the file is no player.
    const PlayerData saved =
        PlayerData::FromJson(AppUtil::LoadEncryptFile(AppDefines::constTablePath::Data_Player_Flushed)).value();
    // Compared as JSON, which takes in the fields of every record and their order at once.
    EXPECT_EQ(fields::ToJson(saved.Mission_Day), fields::ToJson(Player().Mission_Day));
    EXPECT_EQ(std::tuple(saved.Gem.Number(), saved.Key.Number()), std::tuple(Gems(), int64_t{Player().Key.Number()}));
}

TEST_F(MenusInPlay, BothTracksOfAPassRowAreClaimedAndTheRowIsDone) {
    game.EnterAt(Stage);
    const auto& rows = Tables().TD_Mission();
    // The first row of the stage pass, copied for use after the restart. Its button is also the
    // first that the tab offers.
    const TableData_Mission row = *std::ranges::find(rows, "pass_stage", &TableData_Mission::kind);
    const int64_t gems = Gems();

    game.Tap("BtnClick_Mission");
    game.Tap("OnClickTab_Stage");
    game.Tap("BtnClick_GetReward");
    ASSERT_EQ(row.reward_type, "jewel");
    EXPECT_EQ(Gems(), gems + row.reward_cnt);
    game.Tap("BtnClick_GetRewardAd");
    game.Wait(1);
    game.TryTap("BtnClick_Close");  // What the ad track summons is shown first.
    // Once both tracks are claimed, the row's id is in the list of finished rows and its record is
    // gone from the open ones. Both are checked, so a row cannot stand in the two at once.
    EXPECT_THAT(Player().List_ClearMissionPass, testing::Contains(row._id));
    EXPECT_EQ(FindById(Player().Mission_Pass, row._id), nullptr);

    Restart(game);
    EXPECT_THAT(Player().List_ClearMissionPass, testing::Contains(row._id));
    EXPECT_EQ(FindById(Player().Mission_Pass, row._id), nullptr);
}

TEST_F(MenusInPlay, ABookSetIsClaimedALevelAtATime) {
    game.EnterAt(2400);
    // A set has no record until its first claim, so an empty list means that all are at level 1.
    ASSERT_THAT(Player().Book_Info, testing::IsEmpty()) << "every set stands at its first level";
    const int64_t gems = Gems();
    game.Tap("BtnClick_Book");
    game.Tap("BtnClick_GetReward");
    // The levels of the sets that have a record. After one claim this must be a single 2: one set
    // moved, and by one level only.
    const auto levels = [] {
        std::vector<int> levels;
        for (const auto& set : Player().Book_Info) levels.push_back(set.progress.Number());
        return levels;
    };
    EXPECT_GT(Gems(), gems);
    EXPECT_THAT(levels(), testing::ElementsAre(2));
    const int64_t paid = Gems();

    Restart(game);
    EXPECT_THAT(levels(), testing::ElementsAre(2));
    EXPECT_EQ(Gems(), paid);
}

// Every quest's text fits the bar, and none stays Korean in another language.
class MenusRead : public testing::TestWithParam<SystemLanguage> {};

TEST_P(MenusRead, EveryQuestFitsTheQuestBar) {
    TestGame game({.language = GetParam()});
    game.EnterAt(Stage);
    for (const TableData_Quest& quest : Tables().TD_Quest()) {
        // Puts each quest in place without playing it. The bar is refreshed by hand, as the change
        // does not go through a claim, and a frame is run before the text is read.
        Player().MainQuest = {.id = quest._id};
        Frame().MainQuestCtr->RefreshUI();
        game.RunFrames();
        game.ExpectReadable("the quest " + quest._id);
    }
}

// A locked tab shows its name at the size of an open tab's caption, 29 to 31, rather than shrunk beside its padlock.
TEST_P(MenusRead, ALockedTabsNameReadsAsLargeAsAnOpenOnes) {
    TestGame game({.language = GetParam()});
    game.EnterAt(30);
    // A set, because a caption may still be in view when the next menu opens and must count once.
    std::set<std::string> locked;
    // Each of the three hides a different part of the locked captions, so all are opened in turn,
    // waiting for each button to be there.
    for (const char* opens : {"OnClickMenuTab(4)", "OnClickMenuTab(1)", "BtnClick_Mission"}) {
        ASSERT_TRUE(game.WaitFor(opens, 5)) << opens;
        game.Tap(opens);
        game.Wait(1);
        for (const Driver::ShownText& shown : game.Texts()) {
            if (shown.name != "lbl_locked") continue;
            locked.insert(shown.text);
            // One below the smallest open caption, 29.
            EXPECT_GE(shown.size, 28) << shown.text;
        }
    }
    // Fails also when a caption is missing, which the check on sizes alone would let by.
    EXPECT_EQ(locked.size(), 4) << "the exchange, the second skill set and the missions' Stage II and Hunt II";
}

// A pass reward's tag, "Free" or the ad mark, sat over the top of the reward's icon.
TEST_P(MenusRead, APassRewardsTagStandsClearOfItsIcon) {
    TestGame game({.language = GetParam()});
    game.EnterAt(30);
    game.Tap("BtnClick_Mission");
    game.Tap("OnClickTab_Stage");
    game.Wait(1);
    int rows = 0;
    Frame().MissionCtr->Owner().ForEachBelow<Ctr_ItemMissionPass>([&](const Ctr_ItemMissionPass& row) {
        // The walk also meets rows that are not on screen, whose places mean nothing.
        if (!row.IsLive()) return;
        ++rows;
        // The two tracks of a row, each with the name of the tag that goes with its icons.
        for (const auto& [icons, tag] : {std::pair{row.TR_IconRoot, "Free"}, std::pair{row.TR_IconRootPre, "Icon"}}) {
            // The tag is no child of the icons but stands beside them, so the search starts from
            // their common parent.
            const Rect tagged = icons->Parent()->FindDescendant(tag)->GlobalRect();
            EXPECT_TRUE(tagged.Intersection(icons->GlobalRect()).IsEmpty()) << tag;
        }
    });
    // With no live row, the checks inside the walk would never have run.
    EXPECT_GT(rows, 0);
    game.ExpectReadable("the stage pass");
}

// The tips named the soul tab "[Monsters]" and "[モンスター]", and the dungeon tab "[Dungeons]".
TEST_P(MenusRead, TheLoadingTipsNameTheTabsAsTheyRead) {
    TestGame game({.language = GetParam()});
    game.EnterAt(30);
    std::set<std::string> shown;
    // Gathered before the tips are read, so each name is held against what the frame itself shows
    // in this language.
    for (const Driver::ShownText& text : game.Texts()) shown.insert(text.text);
    int named = 0;
    for (const char* tip : Strs_Tip_Kor) {
        const std::string text = Localize(tip);
        // Takes what stands between brackets of either kind. In "Open [Shop] now" the bracket
        // opens at 5 and closes at 10, so the name is the 4 bytes from 6, "Shop". A tip with no
        // bracket is passed over.
        for (size_t open = text.find_first_of("[<"); open != std::string::npos; open = text.find_first_of("[<", open)) {
            const size_t close = text.find_first_of("]>", open);
            ASSERT_NE(close, std::string::npos) << text;
            const std::string name = text.substr(open + 1, close - open - 1);
            ++named;
            EXPECT_TRUE(shown.contains(name)) << name << " in " << text;
            // Goes on from the closing bracket; otherwise the search would find the same opening
            // one for ever.
            open = close;
        }
    }
    // The same number in every language, counting repeats, so a translation that drops the
    // brackets round a tab's name fails here.
    EXPECT_EQ(named, 7);
}

// Each of the four tests above runs once for every language, and the language's name becomes part
// of the test's.
INSTANTIATE_TEST_SUITE_P(Languages, MenusRead, testing::ValuesIn(AllLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
