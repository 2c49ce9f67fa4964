// Where something goes when there is more room than it needs.
#pragma once

enum class Align { Start, Center, End };  // left to right, or top to bottom

// The share of spare room that goes before something so aligned.
constexpr float ShareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}
