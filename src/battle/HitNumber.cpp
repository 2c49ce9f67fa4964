#include "battle/HitNumber.h"

void HitNumber::SetVictim(ChrController& chr) {
    victim_ = &chr;
    victimName_ = chr.Owner().name;
}
