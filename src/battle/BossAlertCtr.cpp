/*
 * Fills in the current stage's name whenever the alert is enabled.
 */
#include "battle/BossAlertCtr.h"

#include "battle/InGameMgr.h"
#include "engine/ui/Label.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

void BossAlertCtr::OnEnabled() {
    lbl_Stage->SetText(Localize("스테이지 {0}", Tables().GetStageName(Battle().NowStageNum)));
}
