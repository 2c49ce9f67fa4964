// The game's colours and text styles.
#pragma once

#include <algorithm>
#include <array>

#include "engine/ui/Label.h"

namespace theme {

inline constexpr Color Ink = Color::Hex(0x221433);
inline constexpr Color Night = Color::Hex(0x150e2c);  // behind the menu tabs
inline constexpr Color Deep = Color::Hex(0x1a1235);   // behind the skill bar
inline constexpr Color Panel = Color::Hex(0x241a45);
inline constexpr Color Card = Color::Hex(0x332863);
inline constexpr Color Selection = Color::Hex(0x7a6bf0);
inline constexpr Color Spending = Color::Hex(0xffb52e);
inline constexpr Color Notice = Color::Hex(0xff4655);
inline constexpr Color Dim = Color::Hex(0x0b0618, 0.78f);  // over whatever a popup covers

// For text.
inline constexpr Color Soft = Color::Hex(0xdcd6f5);
inline constexpr Color Muted = Color::Hex(0xa79fd0);
inline constexpr Color Gold = Color::Hex(0xffd84f);
inline constexpr Color Gain = Color::Hex(0x00ff81);
inline constexpr Color Loss = Color::Hex(0xff6673);
inline constexpr Color Mana = Color::Hex(0x8fd0ff);
inline constexpr Color Gem = Color::Hex(0xffa8f0);

// By grade, from 1; element 0 is the empty slot's. They match the rims of the frames "ui/grade_N".
inline constexpr std::array Grades{Muted,
                                   Color::Hex(0xc3c9db),
                                   Color::Hex(0x6fe07a),
                                   Color::Hex(0xfae946),
                                   Color::Hex(0x3dfbff),
                                   Color::Hex(0xc77dff),
                                   Color::Hex(0xff5a5f),
                                   Color::Hex(0xff9be6)};

constexpr Color GradeColor(int grade) {
    return Grades[std::clamp(grade, 0, static_cast<int>(Grades.size()) - 1)];
}

// All are centred. Vary them in place: theme::Body.Left().Colored(theme::Gold). Over art, use an outlined one.
inline constexpr TextStyle Banner = TextStyle{.size = 84}.Outlined();
inline constexpr TextStyle Title = TextStyle{.size = 48}.Outlined();
inline constexpr TextStyle Heading{.size = 38};
inline constexpr TextStyle Body{.size = 32, .color = Soft};
inline constexpr TextStyle Small{.size = 27, .color = Muted};
inline constexpr TextStyle Level{.size = 28, .color = Gold};
inline constexpr TextStyle Number = TextStyle{.size = 36}.Outlined().OneLine();
inline constexpr TextStyle Caption = TextStyle{.size = 27}.Outlined();
inline constexpr TextStyle ButtonText = TextStyle{.size = 34}.Outlined();

}  // namespace theme
