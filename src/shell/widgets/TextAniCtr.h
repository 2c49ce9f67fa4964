// Animates the label on its object each time it is shown: it grows, fades in or is typed out.
#pragma once

#include <string>
#include <vector>

#include "shell/widgets/Showable.h"

class Label;

class TextAniCtr : public Showable {
public:
    enum class AniType { Scale = 0, FadeIn = 1, typing = 2 };

    // Types the text out, the newest character `typingAddSize` larger, one every `typingSpeed` seconds.
    void SetAniText(std::string txt, int typingAddSize, float typingSpeed);
    void SetTextColor(Color color);

    std::vector<AniType> List_EnableAniType;
    float EnableScaleStartSize = 0, EnableScaleTime = 0;
    float EnableFadeInStart = 0, EnableFadeInTime = 0;
    float EnableTypingSpeed = 0;
    int EnableTypingAddSize = 0;
    std::string curText;  // the whole text

private:
    void OnCreated() override;
    void OnShown() override;
    void OnDisabled() override;
    bool Plays(AniType type) const;
    Label& myText() const;
    Task RT_Typing(int addSize, float speed);
};
