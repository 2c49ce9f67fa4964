// The shop.
#pragma once

#include <string>

#include "engine/core/Component.h"

class Ctr_ShopMenu : public Component {
public:
    void RefreshUI_AP() {}
    void CheckUnlock() {}
    void OnClickTab_Gacha() {}
    // `cnt` summons at the current summon level; `isAd` when no gems paid for them, and a `setGrade` above 0 fixes
    // the grade.
    void Gacha_Soul(int /*cnt*/, bool /*isAd*/, const std::string& /*where*/, int /*setGrade*/) {}
    void Gacha_Skill(int /*cnt*/, bool /*isAd*/, const std::string& /*where*/, int /*setGrade*/) {}
};
