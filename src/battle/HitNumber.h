// A damage number or a miss over the fighter that it is about. The pools of the frame carry one on every item, and
// the hit names the fighter as it shows the item.
#pragma once

#include <string>

#include "battle/ChrController.h"

class HitNumber : public Component {
public:
    void SetVictim(ChrController& chr);
    // Once it has gone back to the pool, none.
    ChrController* Victim() const { return victim_; }
    // The fighter's name, kept when it has left the field: "mage" or a monster's id.
    const std::string& VictimName() const { return victimName_; }

private:
    ChrController::Ref victim_;
    std::string victimName_;
};
