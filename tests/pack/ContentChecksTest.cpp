/*
 * Checks that packing accepts the real content and refuses a faulty copy with a message that names
 * the fault. Most tests copy content into a TempDir, alter one table, list or file there, and run
 * LoadDesign, CheckSkillAttacks, CheckArt or PackFighters on the copy, looking for the message in
 * what is thrown. The source folder is only read. They therefore rely on the real content passing
 * the same checks unaltered. Curves and translations are tried on small inputs written in the test
 * itself.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "pack/Pack.h"
#include "pack/tables/Design.h"
#include "pack/texts/Translations.h"
#include "platform/Languages.h"
#include "support/TempDir.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PackTables, CurvesAreStraightOnLogPaperAndLevelBeyondTheirEnds) {
    // Both points lie on the square of x (2 gives 4, 10 gives 100), so a straight line between
    // their logarithms has slope 2 and 5 must give 25. Outside 2 to 10 the nearer end's value
    // holds: 4 below and 100 above.
    const Curve square = Curve::Parse({"2:4", "10:100"});
    EXPECT_EQ(square.Int(5), 25);
    EXPECT_EQ(square.Int(1), 4);
    EXPECT_EQ(square.Int(50), 100);
    EXPECT_EQ(square.Inverse().Int(49), 7);
    // Zero has no logarithm, so this stretch is straight on ordinary paper: 15 is halfway from 10
    // to 20 and gives half of 8.
    EXPECT_EQ(Curve::Parse({"10:0", "20:8"}).Int(15), 4);
    // Two points at the same x leave no single value there and are refused.
    EXPECT_THROW(Curve::Parse({"2:1", "2:3"}), TableError);
    // A lone number is a curve too, but 3,000,000,000 is beyond a 32-bit int, whose largest value
    // is 2,147,483,647, and must throw instead of wrapping round.
    EXPECT_THROW(Curve::Parse({"3e9"}).Int(), TableError);
}

// Each case replaces the line that begins with its first cell, in a copy of the real tables.
TEST(PackTables, AFaultySourceIsNamed) {
    struct Case {
        const char* file;
        std::string line;
        const char* message;
    };
    // Each line is well formed apart from the fault its message names. The gacha rates, for
    // instance, come to 50 + 40 = 90, and book_21 without serpent_star leaves that soul in no set.
    // The heal rows differ in idx: 106 stands for no buff, while 100 leaves the buff's own idx 102
    // without a row.
    const Case cases[] = {
        {"mob.tsv", "skeleton\t해골\tone", "grade: \"one\" is not"},
        {"book.tsv", "book_01\tskill\t책\tdart,nothing\tjewel\t1\t1\t1", "nothing cannot be owned"},
        {"book.tsv", "book_21\tmob\t책\tknight_holy\tjewel\t1\t1\t1", "serpent_star is in no set of book.tsv"},
        {"common.tsv", "gacha_rate2\t50\t40\t0\t0\t0\t0\t0", "add up to 90"},
        {"robe.tsv", "4\tdef\t{0}\t0,0,0,1,2,3,99", "at its maximum, def is"},
        {"curves.tsv", "evasion\t10:0\t100:50", "evasion outruns"},
        {"curves.tsv", "vault_gold_factor\t1e6", "32 bits"},
        {"quests.tsv", "dun_devilking_start\tquest_entries\t1\t1\t0\t\t{0}", "may still be locked"},
        {"skill.tsv", "heal\t102\t1\t19.5\t0.5\t12\t0.4\t12\t힐\tHP를 {0} 회복", "needs a shout"},
        {"skill.tsv", "heal\t106\t1\t19.5\t0.5\t12\t0.4\t12\t힐\t{0}\tHEAL!", "applies no buff at idx 106"},
        {"skill.tsv", "heal\t102\t1\t19.5\t0.5\t12\t0.4\t12\t힐\t{0}\tHEAL!\tTrue", "a buff is neither grand"},
        {"skill.tsv", "heal\t100\t1\t19.5\t0.5\t12\t0.4\t12\t힐\t{0}\tHEAL!",
         "has no row at idx 102 for the buff heal, which the battle applies (BuffSkillIds in"},
    };
    for (const Case& test : cases) {
        const TempDir tables;
        std::filesystem::copy(TOVRIN_SOURCE_DIR "/content/tables", tables.Path());
        std::string text = ReadFile(tables / test.file).value();
        // The search text is a line break, the first cell and its tab. The break ties the match to
        // the start of a line and the tab to the whole cell, so a longer id with the same
        // beginning does not match. The 1 added at the end steps over the break.
        const size_t start = text.find('\n' + test.line.substr(0, test.line.find('\t') + 1)) + 1;
        // Replaces up to the line's end but not the break itself, so the following rows keep their
        // line numbers.
        WriteFileAtomically(tables / test.file, text.replace(start, text.find('\n', start) - start, test.line));
        EXPECT_THAT([&] { LoadDesign(tables.Path()); }, ThrowsMessage<TableError>(HasSubstr(test.message)));
    }
}

// As many souls as the table has rows for: one more needs its row among the souls and a set of the book.
TEST(PackTables, AnotherSoulNeedsOnlyItsRowAndASetOfTheBook) {
    const TempDir tables;
    std::filesystem::copy(TOVRIN_SOURCE_DIR "/content/tables", tables.Path());
    // Inserts text below the first line that begins with the given cell. The place is just after
    // that line's break, so the added text must bring its own break at the end.
    const auto addAfter = [&](const char* file, const std::string& line, const std::string& added) {
        std::string text = ReadFile(tables / file).value();
        const size_t end = text.find('\n', text.find('\n' + line)) + 1;
        WriteFileAtomically(tables / file, text.insert(end, added));
    };
    // Counted before anything is added, so the test holds whatever number of souls the tables
    // have.
    const int souls = CountSouls(LoadDesign(tables.Path()).mobs.rows);
    addAfter("mob.tsv", "serpent_star\t", "soul_newest\t와이번\t7\t1\t1\t0.5\t600\tshoot\n");
    EXPECT_THAT([&] { LoadDesign(tables.Path()); },
                ThrowsMessage<TableError>(HasSubstr("soul_newest is in no set of book.tsv")));

    // The soul's row is still in place from the step above; with a set that holds it, the same
    // tables load and count one soul more.
    addAfter("book.tsv", "book_21\t", "book_newest\tmob\t책\tsoul_newest\tjewel\t1\t1\t1\n");
    EXPECT_EQ(CountSouls(LoadDesign(tables.Path()).mobs.rows), souls + 1);
}

// A copy of the real content with one more attack skill; each case misses one step of the recipe, or two lists of the
// same skills disagree.
TEST(PackTables, AnAttackSkillIsOneOfTheMagesAttacksWithAShoutAndFlagsThatFitItsAttack) {
    const std::filesystem::path source = TOVRIN_SOURCE_DIR "/content";
    // Attacks are numbered from 0, so the present count is the number that an attack added at the
    // end receives. With 12 attacks the new one is attack 12.
    const size_t next = ReadJsonSource(source / "characters/mage.json")["attacks"].Items().size();
    const std::string skills = ReadFile(source / "tables/skill.tsv").value();
    const std::string line = fmt::format("skill.tsv:{}: ", std::ranges::count(skills, '\n') + 1);
    // The row ends before the shout, so that each case can add the shout and flags or leave them
    // out. The doubled braces come out of fmt as a plain {0}.
    const std::string row = fmt::format(
        "testnova\t{}\t7\t9000\t500\t100\t3\t15\t매직 다트\t마력 화살로 적 하나에게 공격력의 {{0}}% 피해", next);
    struct Case {
        std::string added;  // to skill.tsv
        int inMage;         // how many times testnova is among the mage's attacks
        std::string message;
        const char* attack = "icethorn";  // what testnova.json is a copy of
    };
    // An empty message means the content must pass. After the shout come three flags, of which the
    // second is targeted and the third area, as the messages show. The icethorn copy has no area
    // and the coldwind copy has one, so the same flag is right for one and wrong for the other.
    const Case cases[] = {
        {row + "\tNOVA!", 1, ""},
        {row + "\tNOVA!\tTrue\tTrue", 1, ""},
        {row + "\tNOVA!\t\t\tTrue", 1, "", "coldwind"},
        {row + "\tNOVA!", 0, line + "testnova is not in the attacks of"},
        {"", 1, fmt::format("skill.tsv: has no row for testnova, which is attack {} of the attacks of", next)},
        {row, 1, line + "needs a shout"},
        {row + "\tNOVA!\t\t\tTrue", 1, line + "area, but attacks/testnova.json has no area"},
        {row + "\tNOVA!\t\tTrue", 1, line + "targeted, but attacks/testnova.json has an area", "coldwind"},
        {"coldwind\t99\t3\t660\t40\t28\t0.9\t9\t콜드 윈드\t냉기 바람으로 범위 안의 적에게 공격력의 {0}% 피해\tWIND!", 1,
         "coldwind is used twice"},
        {row + "\tNOVA!", 2, fmt::format("characters/mage.json, as attacks {} and {}", next, next + 1)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.added);
        const TempDir project;
        const std::filesystem::path content = project / "content";
        std::filesystem::copy(source, content, std::filesystem::copy_options::recursive);
        std::filesystem::copy(content / "attacks" / (test.attack + std::string(".json")),
                              content / "attacks/testnova.json");
        std::string figure = ReadFile(content / "characters/mage.json").value();
        // Adds the name just before the first closing bracket after "attacks", which is the end of
        // that list. Two rounds put testnova at both next and next + 1, the duplicate that the
        // last case expects; no round leaves the mage without it.
        for (int copy = 0; copy < test.inMage; ++copy)
            figure.insert(figure.find(']', figure.find("\"attacks\"")), ", \"testnova\"");
        WriteFileAtomically(content / "characters/mage.json", figure);
        // The book gets its set only together with a line in skill.tsv, because a set that names a
        // skill nobody can own is refused for that instead.
        if (!test.added.empty()) {
            WriteFileAtomically(content / "tables/book.tsv", ReadFile(content / "tables/book.tsv").value() +
                                                                 "book_nova\tskill\t책\ttestnova\tjewel\t1\t1\t1\n");
            WriteFileAtomically(content / "tables/skill.tsv", skills + test.added + "\n");
        }
        // Loading and checking run together, since a fault may be thrown by either.
        const auto check = [&] { CheckSkillAttacks(LoadDesign(content / "tables"), content); };
        if (test.message.empty()) {
            EXPECT_NO_THROW(check());
        } else {
            EXPECT_THAT(check, ThrowsMessage<TableError>(HasSubstr(test.message)));
        }
    }
}

// A row of content/locale: these texts, and the English again for each further language of the list.
std::string LocaleRow(std::vector<std::string> texts) {
    // Pads the row to one text per language with the English one, at index 1. Given three texts
    // and five languages, columns 4 and 5 repeat the English. A row that is already longer keeps
    // its length.
    texts.resize(std::max(texts.size(), TranslatedLanguages.size()), texts.at(1));
    return fmt::format("{}\n", fmt::join(texts, "\t"));
}

TEST(PackTexts, FindsWhatIsMissingOrMistranslated) {
    const TempDir project;
    // The rows are, in order: sound; a placeholder {1} where the Korean has {0}; a colour that
    // differs; sound; the Korean of row 4 once more; and a row that ends before its Japanese.
    WriteFileAtomically(project / "locale/a.tsv",
                        LocaleRow({"하나\\n둘 {0}", "one {0}", "{0}"}) + LocaleRow({"값 {0}", "value {1}", "{0}"}) +
                            LocaleRow({"<color=#FFF>색</color>", "<color=#000>hue</color>", "<color=#FFF>色</color>"}) +
                            LocaleRow({"<말>", "<word>", "<語>"}) + LocaleRow({"<말>", "again", "また"}) +
                            "짧음\tshort\n");
    WriteFileAtomically(project / "code.cpp", R"code(f('"', 1'000, "하나\n" /* "주석" */ // "주석"
        "둘 {0}");
        g(R"x(날 "것")x", " <말> ");)code");
    WriteFileAtomically(project / "table.tsv", "# 주석\nid\t없음\n");

    Translations translations(project / "locale");
    translations.CheckCoverage(project.Path());
    // ElementsAre demands exactly these faults in this order, so it also proves that the sound
    // rows, the comments and the joined literal raise none.
    EXPECT_THAT(
        translations.faults,
        ElementsAre(HasSubstr("a.tsv:2"), HasSubstr("a.tsv:3"), HasSubstr("a.tsv:6: no Japanese text (column 3)"),
                    HasSubstr("code.cpp:3: content/locale has no row for \"날 \"것\"\""), HasSubstr("table.tsv:2")));
    EXPECT_THAT(translations.duplicates, ElementsAre(HasSubstr("a.tsv:5")));
}

// A copy of the real content, less one file or one sound, must be refused by name.
TEST(PackContent, RefusesAMonsterOrSkillWithoutArtAndABattleWithoutWhatItNames) {
    // Loaded once, because the cases take away art, effects and backgrounds but leave the tables
    // as they are.
    const Design design = LoadDesign(TOVRIN_SOURCE_DIR "/content/tables");
    const struct {
        const char *missing, *problem;
        bool ofFighters;
    } cases[]{
        {"characters/frog.json", "mob.tsv:11: there is no characters/frog.json", false},
        {"art/icons/skill/heal.svg", "there is no art/icons/skill/heal.svg", false},
        {"backgrounds/DiningHall.json", "dungeon level 5: there is no backgrounds/DiningHall.json", false},
        {"backgrounds/Vault.json", "the battle's backgrounds: there is no backgrounds/Vault.json", false},
        {"effects/stun.json", "the battle needs the effect \"stun\"", true},
        {"effects/soul_spray_7.json", "soul_spray_7", true},
    };
    for (const auto& [missing, problem, ofFighters] : cases) {
        const TempDir project;
        for (const char* folder : {"characters", "art/icons", "backgrounds", "effects", "attacks", "sounds"}) {
            std::filesystem::create_directories(project / "content" / folder);
            std::filesystem::copy(std::filesystem::path(TOVRIN_SOURCE_DIR "/content") / folder,
                                  project / "content" / folder, std::filesystem::copy_options::recursive);
        }
        const auto check = [&] {
            // The effects are checked while the fighters are packed, the other files by CheckArt,
            // so each case says which of the two must complain.
            if (ofFighters) return PackFighters({project.Path(), {}, project / "assets"});
            CheckArt(design, project / "content");
        };
        // The full copy has to pass first; only then is the later refusal due to the one file
        // removed.
        EXPECT_NO_THROW(check()) << missing;
        std::filesystem::remove(project / "content" / missing);
        // Catches std::exception because only the text matters here, whichever type of error the
        // two checks throw.
        try {
            check();
            ADD_FAILURE() << missing << " was not missed";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
    }
}

// A map with a picture of its own that the battle doesn't know would throw as its first stage began.
TEST(PackContent, RefusesAMapThatIsNotOneOfTheBattlesBackgrounds) {
    const TempDir project;
    std::filesystem::copy(TOVRIN_SOURCE_DIR "/content", project / "content", std::filesystem::copy_options::recursive);
    const std::filesystem::path tables = project / "content/tables", backgrounds = project / "content/backgrounds";
    std::string common = ReadFile(tables / "common.tsv").value();
    // The tabs on both sides make this match a whole cell and not part of a longer one.
    const std::string map = "\tSnakeMarsh\t";
    WriteFileAtomically(tables / "common.tsv", common.replace(common.find(map), map.size(), "\tMeadow\t"));
    // Meadow gets a file of its own, so that the refusal is about a name the battle does not know
    // and not about a missing picture.
    std::filesystem::copy(backgrounds / "SnakeMarsh.json", backgrounds / "Meadow.json");
    EXPECT_THAT([&] { CheckArt(LoadDesign(tables), project / "content"); },
                ThrowsMessage<TableError>(HasSubstr("common.tsv:44: the battle has no background Meadow")));
}
