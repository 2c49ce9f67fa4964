// Turns a Korean source text into the text of the current language, and translates the labels it knows again when the
// language changes. At every scene load it gives each label a LocalizeUIText, so layouts simply hold Korean texts.
// Code that only needs a text includes Localize.h.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Single.h"
#include "platform/Languages.h"
#include "shell/localization/Localize.h"
#include "shell/localization/LocalizedData.h"

class Label;

// The device's languages are the localization's (platform/Languages.h): one list, one enumeration.
using Language = SystemLanguage;

// The packaged settings/LocalizedHelpSettings.json.
struct LocalizedHelpSetting {
    std::string LocalizedDataFile;  // the asset's name
    bool UseLocalizedHelper = true;
    JSON_FIELDS(LocalizedDataFile, UseLocalizedHelper)
};

class LocalizedManager : public LongLived<LocalizedManager> {
public:
    static constexpr char HostName[] = "LocalizedManager";

    // A text without an entry comes back as it is.
    std::string GetLocalizeString(std::string_view str);
    std::string GetLocalizeString(std::string_view str, std::span<const std::string> param);
    // The key must have an entry.
    const std::string& GetLocalizedStringByKey(std::string_view key) const;
    // The label follows later changes of language too.
    void SetLocalizeText(Label& text, std::string_view str);
    // A language that isn't translated selects English. The choice is stored.
    void ChangeGameLanguage(Language language);
    // Loads the data first if need be, since that is what settles the language.
    Language CurrentLanguage();
    void FindTextObj_AddLocalize();

    bool UseLocalize() const { return Settings && Settings->UseLocalizedHelper; }
    // 1, 0 or -1 as the left dotted version is newer, alike as far as both go, or older.
    static int VersionCompare(std::string_view leftVer, std::string_view rightVer);
    // A file here replaces the packaged texts when its version is newer.
    static std::filesystem::path OverridePath();

    // For translators' tools: a new row, and one language of a row, marked as still to be translated.
    void AddNewLocalizeData(const std::string& str);
    void AddNewLanguageLocalizeData(const std::string& str, Language language);

    Language curLanguage = Language::Korean;
    std::optional<LocalizedHelpSetting> Settings;
    LocalizedDataList LocalDataList;
    bool CompleteLoadLocalizeData = false;

private:
    struct KnownLabel {
        Handle<Label> label;
        std::string key;
        std::string shown;  // Once the label shows something else, its screen has taken it over.
    };

    void OnCreated() override;
    void OnFirstRun() override;
    void HandleSceneLoaded();
    void LoadLocalizeData();
    void SetLocalizedDic();
    void SelectStartLanguage();
    void Translate(KnownLabel& known, std::string_view str);

    std::map<std::string, size_t, std::less<>> Dic_LocalizeData;  // key to row of LocalDataList
    std::unordered_map<const Label*, KnownLabel> List_LocalizeText;
};
