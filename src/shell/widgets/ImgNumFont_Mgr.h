// A number written with one sprite for each character, in a centred row that is as wide as they are.
#pragma once

#include <string>
#include <vector>

#include "shell/widgets/Showable.h"

class LayoutGroup;
struct Sprite;

class ImgNumFont_Mgr : public Showable {
public:
    struct StringKeyMap {
        std::string keyString;
        const Sprite* valueSprite = nullptr;
    };

    // Characters without a sprite are skipped.
    void SetStringImage(std::string text);
    void SetSpace(int spacing);
    // Of what shows now; later texts have SetColor again.
    void ChangeColor(Color color);

    std::vector<const Sprite*> numberSprites;  // by digit
    std::vector<StringKeyMap> stringSprites;
    // Children that stay at the two ends; each may be absent.
    Object* leftIcon = nullptr;
    Object* leftIconAddSpace = nullptr;
    Object* rightIcon = nullptr;
    Object* rightIconAddSpace = nullptr;
    Color SetColor;
    Template imgTemplate;                // of one glyph, with an Image; may be absent
    Object* Trans_PoolObject = nullptr;  // the hidden holder of glyphs not in use; made when absent
    std::string curText;

private:
    void OnCreated() override;
    void OnFirstShown() override;
    LayoutGroup& horiLayout() const;
    const Sprite* SpriteFor(std::string_view character) const;
    void PoolGlyphs();
    void AppendGlyph(const Sprite& sprite);
};
