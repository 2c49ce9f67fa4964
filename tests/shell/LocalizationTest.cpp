/*
 * Checks how a Korean source text becomes the text on screen: the language is chosen, the text is
 * looked up as a key, and the placeholders are filled. The manager is reached through its
 * instance, so tests first build an engine or services and set up stored values or files before
 * asking it for a text. The later tests follow the result into labels and pictures, which must
 * keep up when the language changes or they are shown again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/localization/LanguageWidgets.h"
#include "shell/localization/LocalizeUIText.h"
#include "support/TestServices.h"

namespace {

LocalizedManager& Texts() {
    return LocalizedManager::Instance();
}

}  // namespace

TEST(Localization, TranslatesAndThenFills) {
    TestEngine game;
    Texts().ChangeGameLanguage(Language::English);
    // The lookup uses the text with its placeholder, since "스테이지 3" would be no key; the number
    // goes in afterwards.
    EXPECT_EQ(Localize("스테이지 {0}", 3), "Stage 3");
    // Space around a key is ignored for the lookup, but a text without an entry comes back with
    // its spaces.
    EXPECT_EQ(Localize(" 합성\n"), "Fuse");
    EXPECT_EQ(Localize(" no entry "), " no entry ");
    // Filling is a single pass: {0} becomes the text "{1}", which is not filled again. {2} has no
    // argument and {x} and the lone brace are no placeholders, so they stay.
    EXPECT_EQ(Localize("{1}{0} {2} {x} {", "{1}", 0.5f), "0.5{1} {2} {x} {");

    // Switching translation off leaves the filling on.
    Texts().Settings->UseLocalizedHelper = false;
    EXPECT_EQ(Localize("스테이지 {0}", 3), "스테이지 3");
}

TEST(Localization, TheSystemLanguageCountsOnlyUntilOneIsStored) {
    struct Case {
        SystemLanguage system;
        const char *storedBefore, *storedAfter;
        Language expected;
    };
    // A Korean system stores nothing, while a Japanese one stores its choice. Traditional Chinese
    // falls back to English and stores that. A stored "French" is left as it is, though English is
    // used.
    for (const Case& test : {Case{SystemLanguage::Korean, nullptr, "", Language::Korean},
                             Case{SystemLanguage::Japanese, nullptr, "Japanese", Language::Japanese},
                             Case{SystemLanguage::Japanese, "English", "English", Language::English},
                             Case{SystemLanguage::ChineseTraditional, nullptr, "English", Language::English},
                             Case{SystemLanguage::Korean, "French", "French", Language::English}}) {
        const TempDir data, cloud;
        TestServices services(DeviceKind::Android, data, cloud);
        services.device.language = test.system;
        // Must come before the first question for the language, which is when the stored value
        // counts.
        if (test.storedBefore) Preferences().SetString("SELECTLANGUAGE", test.storedBefore);
        EXPECT_EQ(Texts().CurrentLanguage(), test.expected);
        EXPECT_EQ(Preferences().GetString("SELECTLANGUAGE"), test.storedAfter);
    }
}

// Each language of the list is a member of the file's rows, under its own name.
TEST(Localization, EveryLanguageIsAMemberOfTheFile) {
    LocalizedData row{.key = "키"};
    // Each language gets its own name as its text, so two members mixed up would show.
    for (const LanguageInfo& info : Languages) row.Text(info.language) = info.name;
    const std::string json = fields::ToJson(row);
    const auto read = fields::FromJson<LocalizedData>(json);
    ASSERT_TRUE(read) << json;
    for (const LanguageInfo& info : Languages) {
        EXPECT_THAT(json, testing::HasSubstr(fmt::format("\"{}\":\"{}\"", info.member, info.name)));
        EXPECT_EQ(read->Text(info.language), info.name);
    }
}

TEST(Localization, OnlyANewerReadableFileReplacesThePackagedTexts) {
    const auto file = [](const char* version) {
        // The key is there twice, and the first row wins.
        return fields::ToJson(LocalizedDataList{"", version, {{"합성", "first"}, {"합성", "second"}}});
    };
    // Version 1.0.10 replaces the packaged texts. The older one, the one without a number and the
    // broken file do not, and the Korean text comes back unchanged.
    const std::pair<std::string, const char*> cases[] = {
        {file("1.0.10"), "first"}, {file("1.0.0"), "합성"}, {file("x"), "합성"}, {"{", "합성"}};
    for (const auto& [contents, expected] : cases) {
        TestEngine game;
        WriteFileAtomically(LocalizedManager::OverridePath(), contents);
        EXPECT_EQ(Localize("합성"), expected) << contents;
    }
    // Parts compare as numbers, 10 above 9, where plain text order would say the reverse. Only the
    // parts that both versions have count, so 1.2 equals 1.2.5.
    EXPECT_EQ(LocalizedManager::VersionCompare("1.0.10", "1.0.9"), 1);
    EXPECT_EQ(LocalizedManager::VersionCompare("1.2", "1.2.5"), 0);
}

TEST(Localization, ASceneLoadTranslatesLabelsAndTheyFollowTheLanguage) {
    TestEngine game;
    Texts().ChangeGameLanguage(Language::English);
    game.RunFrames();
    Label *shown = nullptr, *hidden = nullptr, *takenOver = nullptr;
    game.engine.RegisterScene("Menu", [&](Object& root) {
        shown = &root.AddChild("shown").Add<Label>("합성", TextStyle{.size = 40, .smallestSize = 40});
        hidden = &root.AddHiddenChild("hidden").Add<Label>("진행중");
        takenOver = &root.AddChild("takenOver").Add<Label>("합성");
    });
    game.engine.LoadScene("Menu");
    game.RunFrames(2);
    EXPECT_EQ(shown->Text(), "Fuse");
    // Translating also lowers the smallest size from 40 to 30, so that a longer text can shrink to
    // fit.
    EXPECT_EQ(shown->Style().smallestSize, 30);

    shown->SetActive(false);
    shown->SetActive(true);
    // Text set by code takes the label out of translation, so the language change below must leave
    // "12" alone.
    takenOver->SetText("12");
    Texts().ChangeGameLanguage(Language::Japanese);
    // This label was hidden during the load and the change, and gets its translation when it is
    // shown.
    hidden->SetActive(true);
    game.RunFrames();
    EXPECT_EQ(shown->Text(), "合成");
    EXPECT_EQ(hidden->Text(), "進行中");
    EXPECT_EQ(takenOver->Text(), "12");
}

TEST(Localization, WidgetsShowTheCurrentLanguage) {
    TestEngine game;
    Texts().ChangeGameLanguage(Language::Japanese);
    Image& picture = game.Root().AddChild("picture").Add<Image>("icons/ui/lock");
    Image& other = game.Root().AddChild("other").Add<Image>();
    auto& swap = picture.Owner().Add<LocalizeImage>();
    swap.Image_Target = &picture;
    swap.Sprite_Language = {{Language::Japanese, &Sprite::Get("icons/ui/check")}};
    auto& row = game.Root().AddChild("row").Add<LocalizedSelectLanguage>();
    row.Img_BgLanguage = {{Language::English, &other}, {Language::Japanese, &picture}};
    // With the default colour fully transparent, the higher alpha marks the chosen language.
    row.Cor_Default.a = 0;
    game.RunFrames();
    EXPECT_EQ(picture.CurrentSprite(), &Sprite::Get("icons/ui/check"));
    EXPECT_GT(picture.color.a, other.color.a);

    // Index 0 is the English entry, so the highlight moves to the other image.
    row.BtnClick_Language(0);
    EXPECT_LT(picture.color.a, other.color.a);
    Texts().ChangeGameLanguage(Language::English);
    // The swap has no sprite for English, so on the next showing the picture returns to the lock
    // it began with.
    picture.SetActive(false);
    picture.SetActive(true);
    EXPECT_EQ(picture.CurrentSprite(), &Sprite::Get("icons/ui/lock"));
}
