// The kit's larger pieces: marks, gauges, amounts, item cells and popups.
#pragma once

#include "scenes/kit/Controls.h"

namespace kit {

// These three start hidden. A red dot on the parent's top right corner.
Object* Dot(Node parent, std::string name, Vec2 shift = Vec2(0));
// A hand that taps at the point `place` is centred on, from below; `degrees` turns it about its tip.
Object* Finger(Node parent, std::string name, const Placement& place, float degrees = 0);
// A bright rim round the parent.
Object* Highlight(Node parent, std::string name, Color color = theme::Gold);

struct LockParts {
    Object* object = nullptr;
    ::Label* label = nullptr;
};
// A dark cover with a padlock over the whole parent, shown. Inside a button it lets the button answer, with its toast;
// it blocks the buttons that it merely lies over. With a `labelName` it has a text beside the padlock.
LockParts LockCover(Node parent, std::string name, std::string labelName = {}, std::string_view text = {});
// The lock of a tab that has a name: over a cover that hides the tab's own face, the padlock stands beside that name,
// so that a locked tab still reads plainly.
LockParts TabLock(Node tab, std::string name, std::string_view text);
// The same for a tab of the bottom menu, whose caption stays under the padlock.
LockParts MenuTabLock(Node tab, std::string name, std::string_view text);

// Tab n is named `tab` + n, its dot `dot` + n, its lock `lock` + n and its control `handler` + "(" + (n - 1) + ")".
struct PageTabNames {
    std::string tab, dot, lock, handler;
    std::string inUse, inUseHandler;
};
struct PageTabParts {
    std::vector<TabButton*> tabs;
    std::vector<Object*> dots;   // one on each tab, hidden
    std::vector<Object*> locks;  // locks[i] covers tabs[i + 1], shown
    TabButton* inUse = nullptr;
};
// Numbered tabs for the pages of one set, such as ability pages or orb slots, in a row at the top left of the parent;
// every page but the first has a lock. At the top right, the tab that is on while the page shown is the one in use.
PageTabParts PageTabs(Node parent, int pages, float height, const PageTabNames& names,
                      const std::function<void(int)>& choose, Action useShown);

enum class BarHue { Gold, Red, Blue, Green, Violet, Pink, White };

struct GaugeParts {
    Object* object = nullptr;
    ::Image* bar = nullptr;    // set its `fill`
    ::Image* trail = nullptr;  // pale, behind the bar; empty until filled
    ::Label* label = nullptr;  // with a `labelName`
};
GaugeParts Gauge(Node parent, std::string name, const Placement& place, BarHue hue, std::string labelName = {});

struct AmountParts {
    Object* object = nullptr;
    ::Image* icon = nullptr;
    ::Label* label = nullptr;
};
// What the player owns of "gold", "gem", "stone", "key" or "ap"; about 280 x 68.
AmountParts CurrencyPill(Node parent, std::string labelName, const Placement& place, std::string_view currency);
// An icon and a text side by side, as high as the placement.
AmountParts IconAmount(Node parent, std::string labelName, const Placement& place, std::string_view sprite,
                       const TextStyle& style = theme::Number, Align align = Align::Center);

struct CellParts {
    Object* object = nullptr;
    IconSet* frame = nullptr;  // Show(grade)
    IconSet* icon = nullptr;   // Show(id)
    ::Label* label = nullptr;  // in the bottom right corner; with a `labelName`
};
// An icon of the family `prefix`, such as "icons/skill/" or "portraits/", in its grade's frame.
CellParts ItemCell(Node parent, std::string name, const Placement& place, std::string prefix,
                   std::string labelName = {});

// A title on a ribbon, 116 units high. The ribbon is the label's parent.
::Label* Ribbon(Node parent, std::string labelName, const Placement& place, std::string_view text);
// Dims and blocks the whole screen, even from a parent inside the safe area.
Object& Veil(Node parent, Color color = theme::Dim);

struct PopupParts {
    Object* object = nullptr;  // the root, hidden: the behaviour goes here
    Object* veil = nullptr;
    Object* window = nullptr;
    Object* body = nullptr;  // inside the frame and below the ribbon: 80 narrower and 130 lower than the window
    ::Label* title = nullptr;

    // Adds the close button; a tap beside the window does the same. Without an action it hides the popup.
    ::Button* OnClose(std::string controlName, Action action = {}) const;
};
// A framed window, at most 1000 wide, that pops in over a veil. Without a title it has no ribbon.
PopupParts Popup(Node parent, std::string name, Vec2 size, std::string_view title, std::string titleName = "lbl_title");

}  // namespace kit
