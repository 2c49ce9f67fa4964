/*
 * Consent is stored only when both toggles are on, and they are locked in the same step.
 */
#include "shell/flow/VL_Policy.h"

#include <fmt/format.h>

#include "engine/core/Prefs.h"
#include "engine/ui/Toggle.h"
#include "platform/Device.h"
#include "playerdata/Addresses.h"
#include "playerdata/AppDefines.h"

bool VL_Policy::AgreedToBoth() const {
    return TG_agree1->IsOn() && TG_agree2->IsOn();
}

void VL_Policy::ChangeAgreeToggles() {
    if (!AgreedToBoth()) return;
    TG_agree1->interactable = TG_agree2->interactable = false;
    Preferences().SetInt(AppDefines::constPrefKeys::AgreePolicy, 1);
}

void VL_Policy::ClickedAgreeBtns(int num) {
    // The links stop opening once both are ticked.
    if (AgreedToBoth()) return;
    const bool korean = Device::Current().language == SystemLanguage::Korean;
    // For example, 1 on a Korean device opens publisher_privacy_ko.
    OpenPage(fmt::format("publisher_{}_{}", num == 1 ? "privacy" : "terms", korean ? "ko" : "en"));
}
