/*
 * Draws a text as a row of image children. Glyph objects are recycled: each new text first sends
 * the old ones to the holder, then takes them back one by one, and a new one is made only when the
 * holder is empty. Until the first showing a text is just remembered, and OnFirstShown draws it.
 */
#include "shell/widgets/ImgNumFont_Mgr.h"

#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/text/RichText.h"

LayoutGroup& ImgNumFont_Mgr::horiLayout() const {
    auto* existing = Owner().Find<LayoutGroup>();
    return existing ? *existing : Owner().Add<LayoutGroup>(LayoutGroup::Kind::Row);
}

void ImgNumFont_Mgr::OnCreated() {
    if (!Trans_PoolObject) Trans_PoolObject = &Owner().AddHiddenChild("PoolObject");
    if (imgTemplate) return;
    imgTemplate = [](Object& parent) -> Object& { return parent.AddChild("Glyph").Add<Image>().Owner(); };
}

void ImgNumFont_Mgr::OnFirstShown() {
    horiLayout().align = Align::Center;
    horiLayout().fitContent = true;
    if (!curText.empty()) SetStringImage(curText);
}

void ImgNumFont_Mgr::SetStringImage(std::string text) {
    curText = std::move(text);
    if (!isStart) return;
    PoolGlyphs();
    for (std::string_view rest = curText; !rest.empty(); TakeCharacter(rest)) {
        if (const Sprite* sprite = SpriteFor(FirstCharacters(rest, 1))) AppendGlyph(*sprite);
    }
    // New glyphs were added after the right-hand children, so these move behind them again. The
    // icon goes last and ends outermost.
    for (Object* end : {rightIconAddSpace, rightIcon}) {
        if (end) end->MoveToFront();
    }
}

void ImgNumFont_Mgr::PoolGlyphs() {
    const std::array kept{Trans_PoolObject, leftIcon, leftIconAddSpace, rightIcon, rightIconAddSpace};
    // Goes backwards because each SetParent takes a child out of the list, which would shift the
    // ones still to come.
    for (int i = Owner().ChildCount() - 1; i >= 0; --i) {
        Object& child = Owner().Child(i);
        if (std::ranges::count(kept, &child) == 0) child.SetParent(*Trans_PoolObject);
    }
}

const Sprite* ImgNumFont_Mgr::SpriteFor(std::string_view character) const {
    // Digits never fall back to stringSprites: with five number sprites, a 7 is skipped even if
    // that list has an entry for it.
    if (character[0] >= '0' && character[0] <= '9') {
        const auto digit = static_cast<size_t>(character[0] - '0');
        return digit < numberSprites.size() ? numberSprites[digit] : nullptr;
    }
    const auto entry = std::ranges::find(stringSprites, character, &StringKeyMap::keyString);
    return entry == stringSprites.end() ? nullptr : entry->valueSprite;
}

void ImgNumFont_Mgr::AppendGlyph(const Sprite& sprite) {
    if (Trans_PoolObject->ChildCount() == 0) Trans_PoolObject->Instantiate(imgTemplate);
    Object& glyph = Trans_PoolObject->Child(0);
    glyph.place.size = sprite.size;
    glyph.Get<Image>().SetSprite(&sprite);
    glyph.Get<Image>().color = SetColor;
    glyph.SetParent(Owner());
}

void ImgNumFont_Mgr::SetSpace(int spacing) {
    horiLayout().spacing.x = static_cast<float>(spacing);
    horiLayout().Invalidate();
}

void ImgNumFont_Mgr::ChangeColor(Color color) {
    // Reaches the icons at the ends too if they have an Image, but not the glyphs in the holder,
    // which are no direct children.
    for (const Object* child : Owner().Children()) {
        if (auto* image = child->Find<Image>()) image->color = color;
    }
}
