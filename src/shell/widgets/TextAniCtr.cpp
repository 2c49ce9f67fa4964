/*
 * Plays a label's entrance at each showing. curText keeps the full text, while the label itself
 * may be blank or half typed. Typing is a task and has the showing to itself; fading and scaling
 * are tweens and can run together.
 */
#include "shell/widgets/TextAniCtr.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

Label& TextAniCtr::myText() const {
    return Owner().Get<Label>();
}

bool TextAniCtr::Plays(AniType type) const {
    return std::ranges::count(List_EnableAniType, type) > 0;
}

void TextAniCtr::OnCreated() {
    curText = myText().Text();
    if (!List_EnableAniType.empty()) myText().SetText("");
}

void TextAniCtr::OnShown() {
    if (List_EnableAniType.empty()) return;
    if (Plays(AniType::typing)) return SetAniText(curText, EnableTypingAddSize, EnableTypingSpeed);
    myText().SetText(curText);
    if (Plays(AniType::FadeIn)) {
        myText().color.a = EnableFadeInStart;
        tween::Fade(myText(), 1, EnableFadeInTime);
    }
    if (Plays(AniType::Scale)) {
        Owner().scale = Vec2(EnableScaleStartSize);
        tween::Scale(Owner(), 1, EnableScaleTime);
    }
}

void TextAniCtr::OnDisabled() {
    tween::Kill(myText());
    tween::Kill(Owner());
    // The blank label matters to typing: if the full text stayed, SetAniText would find it there
    // at the next showing and return without typing.
    myText().SetText(List_EnableAniType.empty() ? curText : "");
}

void TextAniCtr::SetAniText(std::string txt, int typingAddSize, float typingSpeed) {
    const bool types = IsLive() && !txt.empty();
    // A text that stands there in full isn't typed again; one still being typed differs from the
    // label and starts over.
    if (types && myText().Text() == txt) return;
    StopAllTasks();
    curText = std::move(txt);
    types ? StartTask(RT_Typing(typingAddSize, typingSpeed)) : myText().SetText(curText);
}

void TextAniCtr::SetTextColor(Color color) {
    myText().color = color;
}

Task TextAniCtr::RT_Typing(int addSize, float speed) {
    const int enlarged = Nearest<int>(myText().Style().size) + addSize;
    const int count = CharacterCount(curText);
    for (int typed = 0; typed < count; ++typed) {
        if (typed > 0) co_await Seconds(speed);
        const std::string_view before = FirstCharacters(curText, typed);
        const std::string_view shown = FirstCharacters(curText, typed + 1);
        // With "abc" at size 30 and addSize 10, the second step shows a plain "a" and a "b" of
        // size 40. When addSize isn't positive, only the first character gets a size tag.
        myText().SetText(addSize > 0 || typed == 0
                             ? fmt::format("{0}<size={1}>{2}</size>", before, enlarged, shown.substr(before.size()))
                             : std::string(shown));
    }
    // The last character keeps its tag for one frame; then the label holds exactly curText.
    co_await NextFrame();
    myText().SetText(curText);
}
