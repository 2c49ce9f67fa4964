// Skills and souls are both collected as copies: a copy of something owned adds to its count, levels are bought with
// copies, and past the top level every few surplus copies compose into copies of the table's next row. A CopiesKind
// tells the screens which tables, lists and operations one of the two uses; the arithmetic below serves both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/AppDefines.h"

class CopiesKind {
public:
    virtual ~CopiesKind() = default;

    // The design table, by index.
    virtual int TableSize() const = 0;
    virtual std::string_view Id(int idx) const = 0;
    virtual std::string_view Name(int idx) const = 0;
    virtual int Grade(int idx) const = 0;
    // Whether the row is one that the player can own; -1 for an id without one.
    virtual bool Listed(int idx) const { return idx >= 0 && idx < TableSize(); }
    int IndexOf(std::string_view id) const;

    virtual std::vector<HaveItemInfo>& Owned() const = 0;
    virtual int TopLevel() const = 0;
    virtual int HaveMax(int grade) const = 0;         // copies that every level up to the top costs together
    virtual int NeedUp(int lv, int grade) const = 0;  // copies that level lv costs
    virtual int AbleLevel(int ownedPos) const = 0;    // the level that the owned record's copies pay for
    virtual float GotAdd(int grade) const = 0;
    virtual std::string_view GotText(int grade) const = 0;

    // Player-data operations, which save.
    virtual void LevelUp(int lv, std::string_view id, std::string_view where) const = 0;
    virtual void Compose(std::string_view id) const = 0;

    // The slots that equipping fills: the selected skill group's, or the soul slots.
    virtual std::vector<std::string>& Slots() const = 0;
    virtual int SlotUnlockStage(int slot) const = 0;
    bool SlotOpen(int slot) const;
    virtual std::string_view IconPrefix() const = 0;
};

const CopiesKind& SkillCopies();
const CopiesKind& SoulCopies();

// The copies not yet spent on levels.
int LeftCopies(const CopiesKind& kind, int accHave, int nowLv, int grade);

// Where an owned row stands on its way to the next level or composition.
struct CopiesState {
    const HaveItemInfo* owned = nullptr;  // null when the row is not owned
    int grade = 0, lv = 1, composed = 0;
    int left = 0, need = 0;  // toward the next level, below the top
    int surplus = 0;         // at the top, beyond what the compositions used
    bool atTop = false;

    bool Upgradable() const;
};
CopiesState StateOf(const CopiesKind& kind, int idx);

// The gauge of a row or popup. `maxFormat` is the text of a surplus at the top level, with {0}.
struct GaugeFace {
    std::string text;
    float fill = 0;
    bool dot = false;
};
GaugeFace GaugeOf(const CopiesState& state, std::string_view maxFormat);

// "Lv.3" or "Lv.3 +2".
std::string RowLevelText(const CopiesState& state);
// The owned-item bonus line.
std::string GotText(const CopiesKind& kind, const CopiesState& state);

// Every owned and listed row that can level up or compose, raised as far as its copies go. Copies that a composition
// grants to a later row are counted when that row is reached.
void UpgradeAll(const CopiesKind& kind);
