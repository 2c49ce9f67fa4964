/*
 * Gives the number and its shadow the same text.
 */
#include "battle/DamageTextCtr.h"

#include "engine/ui/Label.h"

void DamageTextCtr::SetDamageText(const std::string& text) {
    text_damage->SetText(text);
    text_shadow->SetText(text);
}
