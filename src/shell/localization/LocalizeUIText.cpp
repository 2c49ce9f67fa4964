/*
 * Translates the text of a label through LocalizedManager. LabelTranslator finds the label when it
 * is created. Its first run and later enablings go through RefreshText, which picks the source
 * text and passes it to the subclass's Show. LocalizeUIText also loosens the label's style once,
 * at creation, and LocalizeLabelsBelow hands that component out to a whole tree.
 */
#include "shell/localization/LocalizeUIText.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "shell/localization/LocalizedManager.h"

namespace {

constexpr float kSmallestReadable = 26;
constexpr float kShrinkBy = 10;
constexpr float kTighterLines = 0.9f;

TextStyle WithRoomForTranslation(TextStyle style) {
    // A label that shrinks to fit already keeps its own way of doing so.
    if (style.smallestSize >= style.size) {
        // Size 40 may shrink to 30, and size 30 only to 26, since 20 would fall below the readable
        // limit. At 26 or less the text wraps but does not shrink.
        if (style.size > kSmallestReadable) style.smallestSize = std::max(style.size - kShrinkBy, kSmallestReadable);
        style.wrap = true;
    }
    // Only the default spacing is tightened, so a spacing set in the layout stays.
    if (style.lineSpacing == TextStyle().lineSpacing) style.lineSpacing *= kTighterLines;
    return style;
}

}  // namespace

void LabelTranslator::OnCreated() {
    lbl_text = Owner().Find<Label>();
}

void LabelTranslator::OnEnabled() {
    // The first enabling comes before the first run, which refreshes by itself; without this test
    // the text would be translated twice.
    if (HasFirstRun()) RefreshText();
}

void LabelTranslator::RefreshText() {
    if (!lbl_text || !LocalizedManager::Instance().UseLocalize()) return;
    const std::string source = LocalizedKey.empty() ? lbl_text->Text() : LocalizedKey;
    if (!source.empty()) Show(source);
}

void LocalizeUIText::OnCreated() {
    LabelTranslator::OnCreated();
    // CurrentLanguage loads the data if need be, so the language is settled even when this label
    // is created before the manager's first run.
    if (!lbl_text || FontLock || LocalizedManager::Instance().CurrentLanguage() == Language::Korean) return;
    // The label's colour is put back after SetStyle, so the new style changes only size, wrapping
    // and spacing.
    const Color color = lbl_text->color;
    lbl_text->SetStyle(WithRoomForTranslation(lbl_text->Style()));
    lbl_text->color = color;
}

void LocalizeUIText::Show(const std::string& source) {
    LocalizedManager::Instance().SetLocalizeText(*lbl_text, source);
}

void LocalizeRichTextUI::Show(const std::string& source) {
    lbl_text->SetText(Localize(source));
}

void LocalizeLabelsBelow(Object& root) {
    root.ForEachBelow<Label>([](Label& label) {
        // A label with a translator of either kind is passed over, so calling this again on the
        // same tree adds nothing twice.
        if (!label.Owner().Find<LabelTranslator>()) label.Owner().Add<LocalizeUIText>();
    });
}
