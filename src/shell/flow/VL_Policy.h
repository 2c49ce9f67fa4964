// Consent to the publisher's privacy policy and terms: a toggle and a link for each. Once both are ticked, the consent
// is stored and cannot be taken back here.
#pragma once

#include "engine/core/Component.h"

class Toggle;

class VL_Policy : public Component {
public:
    void ChangeAgreeToggles();
    // 1 opens the privacy policy, any other number the terms.
    void ClickedAgreeBtns(int num);

    Toggle* TG_agree1 = nullptr;
    Toggle* TG_agree2 = nullptr;

private:
    bool AgreedToBoth() const;
};
