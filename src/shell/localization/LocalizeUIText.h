// Components that translate the label on their object: at their first run and each time they are shown again.
#pragma once

#include <string>

#include "engine/core/Component.h"

class Label;

// What the two have in common.
class LabelTranslator : public Component {
public:
    Label* lbl_text = nullptr;
    std::string LocalizedKey;  // Shown in place of the label's own text when it is not empty.

protected:
    void OnCreated() override;
    virtual void Show(const std::string& source) = 0;

private:
    void OnEnabled() override;
    void OnFirstRun() override { RefreshText(); }
    void RefreshText();
};

// Makes the label known to the manager, and gives it room for the longer texts of English and Japanese.
class LocalizeUIText : public LabelTranslator {
public:
    bool FontLock = false;  // Leaves size and spacing alone.

private:
    void OnCreated() override;
    void Show(const std::string& source) override;
};

// Only translates: the label keeps its style, and follows a change of language when it is next shown.
class LocalizeRichTextUI : public LabelTranslator {
private:
    void Show(const std::string& source) override;
};

// Keeps the label's text as it is: for a name that a player chose, which may read like a text of the game.
class UntranslatedText : public LabelTranslator {
private:
    void Show(const std::string& /*source*/) override {}
};

// Gives a LocalizeUIText to every label that has no translator. A scene load does this for the whole scene; what is
// built later, such as a list's rows, asks for it.
void LocalizeLabelsBelow(Object& root);
