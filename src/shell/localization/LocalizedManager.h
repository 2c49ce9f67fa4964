// Turns a Korean source text into the text of the current language, and translates the labels it knows again when the
// language changes. At every scene load it gives each label a LocalizeUIText, so layouts simply hold Korean texts.
// Code that only needs a text includes Localize.h.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Single.h"
#include "shell/localization/Localize.h"

class Label;

enum class Language { English = 10, Japanese = 22, Korean = 23, ChineseTraditional = 41 };

class LocalizedManager : public LongLived<LocalizedManager> {
public:
    static constexpr char HostName[] = "LocalizedManager";

    // A text without an entry comes back as it is.
    std::string GetLocalizeString(std::string_view str);
    std::string GetLocalizeString(std::string_view str, std::span<const std::string> param);
    void SetLocalizeText(Label& text, std::string_view str);
    void ChangeGameLanguage(Language language);
    void FindTextObj_AddLocalize();

    Language curLanguage = Language::Korean;
};
