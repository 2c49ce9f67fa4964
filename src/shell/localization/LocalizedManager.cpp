/*
 * Loads the localization rows once, on first need, and answers lookups from an index of key to
 * row. Labels set through SetLocalizeText are remembered with their source key, so
 * ChangeGameLanguage can translate them again from that key and not from the text on screen.
 * Loading also settles the starting language, which is why the public calls that depend on it load
 * first. When the settings are absent or switch the helper off, texts pass through unchanged.
 */
#include "shell/localization/LocalizedManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/localization/LocalizeUIText.h"
#include "tables/TableReader.h"

namespace {

constexpr char kSettingsAsset[] = "settings/LocalizedHelpSettings.json";
constexpr char kLanguagePref[] = "SELECTLANGUAGE";

// Any language that isn't translated is shown in English.
Language Selectable(Language language) {
    // Choices from storage, from the device and from ChangeGameLanguage all pass through here, so
    // curLanguage is not set to an untranslated language by them.
    return InfoOf(language).translated ? language : FallbackLanguage;
}

// The name of a stored choice. One that names no language, which an older or a tampered file may hold, gives English.
Language LanguageNamed(std::string_view name) {
    const auto* found = std::ranges::find(Languages, name, &LanguageInfo::name);
    if (found != std::end(Languages)) return Selectable(found->language);
    LogWarning("{} names no language that the game knows; English is used", name);
    return FallbackLanguage;
}

template <class T>
std::optional<T> Parsed(const std::optional<std::string>& json) {
    // An absent file gives no value, the same as the callers' other "nothing to use" case.
    return json ? fields::FromJson<T>(*json) : std::nullopt;
}

}  // namespace

void LocalizedManager::OnCreated() {
    if (!Settings) Settings = Parsed<LocalizedHelpSetting>(ReadAsset(kSettingsAsset));
    // The callback holds a Handle, not a bare pointer, so a scene load after the manager is gone
    // does nothing.
    Engine::Current().OnSceneLoaded([self = Handle(this)](Object&) {
        if (self) self->HandleSceneLoaded();
    });
}

void LocalizedManager::OnFirstRun() {
    LoadLocalizeData();
    // The scene in which the manager was first used may have been loaded before it could listen.
    FindTextObj_AddLocalize();
    LogInfo("==LocalizedMgr CustomStart!");
}

void LocalizedManager::HandleSceneLoaded() {
    // Entries of destroyed labels go first. The map's key is only an address and is not followed;
    // the Handle tells whether the label still lives.
    std::erase_if(List_LocalizeText, [](const auto& entry) { return !entry.second.label; });
    FindTextObj_AddLocalize();
}

void LocalizedManager::FindTextObj_AddLocalize() {
    for (Object* root : {&Engine::Current().SceneRoot(), &Engine::Current().PersistentRoot()})
        LocalizeLabelsBelow(*root);
}

std::filesystem::path LocalizedManager::OverridePath() {
    const std::filesystem::path& dataDir = Engine::Current().DataDir();
    // Without a platform there is no device to ask, so that is tested first and the testResource
    // folder is used.
    const bool onPhone = Platform::CurrentOrNull() && Device::Current().IsMobile();
    return (onPhone ? dataDir : dataDir / "testResource") / "LocalizedData.json";
}

void LocalizedManager::LoadLocalizeData() {
    if (CompleteLoadLocalizeData) return;
    // Set before the work, because SelectStartLanguage may call ChangeGameLanguage, which calls
    // this method again; set at the end, the two would recurse without end.
    CompleteLoadLocalizeData = true;

    if (auto packaged = Settings ? Parsed<LocalizedDataList>(ReadAsset(Settings->LocalizedDataFile)) : std::nullopt) {
        auto other = Parsed<LocalizedDataList>(ReadFile(OverridePath()));
        // The other copy wins only when it is strictly newer; with equal versions the packaged
        // texts stay. Without a readable packaged file the other copy is not looked at.
        LocalDataList = std::move(other && VersionCompare(other->version, packaged->version) > 0 ? *other : *packaged);
    }
    SetLocalizedDic();
    SelectStartLanguage();
}

void LocalizedManager::SetLocalizedDic() {
    Dic_LocalizeData.clear();
    const std::vector<LocalizedData>& rows = LocalDataList.LocalizedList;
    // emplace keeps the first row when a key repeats. Rows are held by index, not by pointer, so
    // the entries stay valid when AddNewLocalizeData makes the vector grow.
    for (size_t i = 0; i < rows.size(); ++i) Dic_LocalizeData.emplace(rows[i].key, i);
}

void LocalizedManager::SelectStartLanguage() {
    // A stored choice goes before the device's language. The device's language is stored only when
    // it differs from the current one, so on a Korean device nothing is written and the device is
    // asked again at the next start.
    if (Preferences().Has(kLanguagePref)) {
        curLanguage = LanguageNamed(Preferences().GetString(kLanguagePref));
    } else if (const Platform* platform = Platform::CurrentOrNull()) {
        const Language system = Selectable(platform->device.language);
        if (system != curLanguage) ChangeGameLanguage(system);
    }
}

int LocalizedManager::VersionCompare(std::string_view leftVer, std::string_view rightVer) {
    const std::vector<std::string> left = SplitText(leftVer, '.'), right = SplitText(rightVer, '.');
    const auto number = [](const std::string& part) { return std::strtoll(part.c_str(), nullptr, 10); };
    // Parts are compared as numbers: "1.10.0" against "1.9.5" stops at 10 and 9 and gives 1, where
    // a comparison of texts would give -1. "1.2" against "1.2.1" runs out of parts on the left and
    // gives 0. A part that does not begin with a number counts as 0.
    const auto [inLeft, inRight] = std::ranges::mismatch(left, right, {}, number, number);
    if (inLeft == left.end() || inRight == right.end()) return 0;
    return number(*inLeft) > number(*inRight) ? 1 : -1;
}

Language LocalizedManager::CurrentLanguage() {
    LoadLocalizeData();
    return curLanguage;
}

std::string LocalizedManager::GetLocalizeString(std::string_view str) {
    if (!UseLocalize()) return std::string(str);
    LoadLocalizeData();
    // The exact text is tried before the trimmed one, so a key that has blanks of its own is still
    // found. The text returned for a trimmed key does not get the blanks back.
    for (const std::string_view key : {str, TrimBlanks(str)}) {
        if (!key.empty() && Dic_LocalizeData.contains(key)) return GetLocalizedStringByKey(key);
    }
    return std::string(str);
}

std::string LocalizedManager::GetLocalizeString(std::string_view str, std::span<const std::string> param) {
    std::string text = GetLocalizeString(str);
    // The lookup needs the text with its placeholders still in it, since that is the key; the
    // values go in afterwards.
    return param.empty() ? text : FillPlaceholders(text, param);
}

const std::string& LocalizedManager::GetLocalizedStringByKey(std::string_view key) const {
    const auto found = Dic_LocalizeData.find(key);
    if (found == Dic_LocalizeData.end()) throw std::out_of_range("No text has the key " + std::string(key));
    // The reference points into LocalizedList, so it holds only until a row is added or the list
    // is replaced.
    return LocalDataList.LocalizedList[found->second].Text(curLanguage);
}

void LocalizedManager::SetLocalizeText(Label& text, std::string_view str) {
    if (!UseLocalize()) return text.SetText(str);
    LoadLocalizeData();
    KnownLabel& known = List_LocalizeText[&text];
    // True for a new entry, and also when a new label has taken the address of a destroyed one;
    // the old label's key and shown text must not pass to it.
    if (!known.label) known = {.label = &text};
    Translate(known, str);
}

void LocalizedManager::Translate(KnownLabel& known, std::string_view str) {
    // Tells a text that was put here by translation from a new source. With key "시작" and shown
    // "Start", a language change passes "Start", which equals shown, so the key stays "시작" and the
    // next language is looked up from it. If a screen has since written another text, that text
    // becomes the key.
    if (str != known.shown) known.key = str;
    known.shown = GetLocalizeString(known.key);
    // Setting the same text again would turn a plain text, such as a nickname, into one whose tags count.
    if (known.shown != known.label->Text()) known.label->SetText(known.shown);
}

void LocalizedManager::ChangeGameLanguage(Language language) {
    LoadLocalizeData();
    curLanguage = Selectable(language);
    // Stores the language that was really selected, by the name that LanguageNamed looks up at the
    // next start.
    Preferences().SetString(kLanguagePref, std::string(InfoOf(curLanguage).name));
    for (auto& [address, known] : List_LocalizeText) {
        // Passing the label's present text lets Translate notice when something else has written
        // to it.
        if (known.label) Translate(known, known.label->Text());
    }
}

void LocalizedManager::AddNewLocalizeData(const std::string& str) {
    LoadLocalizeData();
    // The index entered is the place the next push_back fills, so nothing may add a row between
    // the two. A key that already exists keeps its texts.
    if (!Dic_LocalizeData.emplace(str, LocalDataList.LocalizedList.size()).second) return;
    LocalDataList.LocalizedList.push_back({.key = str});
    for (const LanguageInfo& info : Languages) AddNewLanguageLocalizeData(str, info.language);
}

void LocalizedManager::AddNewLanguageLocalizeData(const std::string& str, Language language) {
    LoadLocalizeData();
    const std::string untranslatedMark = fmt::format("[{}]", InfoOf(language).member);
    // For the member en, "시작" becomes "[en]시작"; the Korean column takes the text unmarked. The key
    // must already have a row, or at() throws.
    LocalDataList.LocalizedList[Dic_LocalizeData.at(str)].Text(language) =
        language == Language::Korean ? str : untranslatedMark + str;
}
