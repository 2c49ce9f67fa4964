// A set of the collection book: its members with their levels, and the claim of the set's current level. The skill
// and the soul rows differ only in the table their members come from.
#pragma once

#include <string_view>
#include <vector>

#include "playerdata/AppDefines.h"
#include "shell/widgets/Showable.h"
#include "tables/TableRows.h"

class Ctr_Book;
class IconSet;
class Label;

// The level a set is at and whether it can be claimed, from the player's data alone.
struct BookSetState {
    int level = 1;  // to claim next; past `max` the set is complete
    bool complete = false;
    bool claimable = false;

    static BookSetState Of(const TableData_Book& set);
    static int GemsAt(const TableData_Book& set, int level) {
        return set.reward_cnt + set.add_rate_reward * (level - 1);
    }
};

// The owned copy of a set's member, or null.
const HaveItemInfo* OwnedMember(const TableData_Book& set, std::string_view id);

class Ctr_ItemBook : public Showable {
public:
    // One member position of the row.
    struct Member {
        Object* Obj_IconPan = nullptr;
        IconSet* TR_IconBgRoot = nullptr;  // the grade's backdrop
        IconSet* TR_IconRoot = nullptr;    // the member's icon, by id
        Object* Obj_IconLock = nullptr;    // over a member that is missing or below the set's level
        Label* lbl_IconLv = nullptr;
    };

    void SetInfo(int idx);
    void RefreshUI();
    void BtnClick_GetReward();

    const TableData_Book* NowBookData() const;

    int NowIdx = -1;  // in the book table
    Ctr_Book* BookCtr = nullptr;
    Label* lbl_title = nullptr;
    std::vector<Member> Members;  // as many as the row shows at most
    Object* Obj_PanReward = nullptr;
    Label* lbl_reward = nullptr;
    Object* Obj_GetRewardBtn = nullptr;
    Object* Obj_Complete = nullptr;

private:
    void OnShown() override { RefreshUI(); }
    // Answers whether the member at `position` is owned at `level` or above.
    bool ShowMember(const Member& member, const TableData_Book& set, int position, int level) const;
};
