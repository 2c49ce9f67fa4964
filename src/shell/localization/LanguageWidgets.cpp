/*
 * Both components read the language from LocalizedManager when they are shown, and neither changes
 * it. LocalizeImage picks a sprite by language, while LocalizedSelectLanguage colours its buttons
 * and names the current language.
 */
#include "shell/localization/LanguageWidgets.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"

namespace {

Language CurrentLanguage() {
    return LocalizedManager::Instance().CurrentLanguage();
}

}  // namespace

void LocalizeImage::OnFirstShown() {
    // The default has to be taken before the first Apply replaces the picture. The image is asked
    // first, the sprite renderer only if that gave nothing.
    if (!Sprite_Default && Image_Target) Sprite_Default = Image_Target->CurrentSprite();
    if (!Sprite_Default && SpriteRender_Target) Sprite_Default = SpriteRender_Target->sprite;
    Apply();
}

void LocalizeImage::Apply() {
    if (Sprite_Language.empty()) return;
    const auto found = std::ranges::find(Sprite_Language, CurrentLanguage(), &LocalizedSpriteInfo::language);
    // A language without an entry gets the default, which also removes a picture left from another
    // language.
    const Sprite* sprite = found != Sprite_Language.end() ? found->sprite : Sprite_Default;
    if (!sprite) return;
    if (Image_Target) Image_Target->SetSprite(sprite);
    if (SpriteRender_Target) SpriteRender_Target->sprite = sprite;
}

// Marks the current language afresh at each showing, so a mark from a press that changed no
// language does not last.
void LocalizedSelectLanguage::InitView() {
    Mark(CurrentLanguage());
    if (lbl_SelectLang) lbl_SelectLang->SetText(InfoOf(CurrentLanguage()).label);
    if (!OnlyDebugShow) return;
    for (Object* object : List_HideObject_OnRelease) object->SetActive(false);
}

void LocalizedSelectLanguage::BtnClick_Language(int idx) {
    // Guards the indexing below, also when the list is empty.
    if (idx < 0 || idx >= std::ssize(Img_BgLanguage)) {
        return LogError("BtnClick_Language index {0} is null! Img_BgLanguage length = {1}", idx, Img_BgLanguage.size());
    }
    if (Img_BgLanguage[idx].language != CurrentLanguage()) Mark(Img_BgLanguage[idx].language);
}

void LocalizedSelectLanguage::RestartAppForAOS() {
    if (Device::Current().IsAndroid()) Device::Current().Relaunch();
}

void LocalizedSelectLanguage::Mark(Language language) {
    for (const LocalizedImageInfo& button : Img_BgLanguage) {
        button.image->color = button.language == language ? Cor_Select : Cor_Default;
    }
}
