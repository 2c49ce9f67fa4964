// Two components whose look depends on the current language. Each applies it whenever it is shown.
#pragma once

#include <vector>

#include "shell/localization/LocalizedManager.h"
#include "shell/widgets/Showable.h"

class Image;
class SpriteRenderer;
struct Sprite;

// Swaps a picture that has words in it.
class LocalizeImage : public Showable {
public:
    struct LocalizedSpriteInfo {
        Language language;
        const Sprite* sprite;
    };

    const Sprite* Sprite_Default = nullptr;  // When not set, what the target shows at first.
    std::vector<LocalizedSpriteInfo> Sprite_Language;
    Image* Image_Target = nullptr;
    SpriteRenderer* SpriteRender_Target = nullptr;

private:
    void OnFirstShown() override;
    void OnShown() override { Apply(); }
    void Apply();
};

// A row of language buttons that marks the chosen one. Changing the language is left to whoever places it.
class LocalizedSelectLanguage : public Showable {
public:
    struct LocalizedImageInfo {
        Language language;
        Image* image;
    };

    void BtnClick_Language(int idx);
    static void RestartAppForAOS();

    std::vector<LocalizedImageInfo> Img_BgLanguage;
    Label* lbl_SelectLang = nullptr;
    Color Cor_Select = Color::White;
    Color Cor_Default = Color::White;
    bool OnlyDebugShow = false;
    std::vector<Object*> List_HideObject_OnRelease;

private:
    void OnShown() override { InitView(); }
    void InitView();
    void Mark(Language language);
};
