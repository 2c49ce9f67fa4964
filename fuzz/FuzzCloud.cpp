// The account's records in the cloud, which another install or a tampered client may have written. The first line
// names the record: "udata", the player's copy, is offered at linking and taken in place of the player; "adata", the
// device record, says which install has the account.

#include "Harness.h"
#include "tables/TableDataMgr.h"

namespace {

// What linking does with a copy: shows its stage beside the local one, then takes it.
void TakePlayerCopy(std::string_view json) {
    if (const auto copy = PlayerData::FromJson(json)) Tables().GetStageName(copy->Max_Stage.Number());
    // A copy that is refused leaves the player as the last input and remote configuration made it.
    if (!AppData().ChangePlayerData(json)) return;
    fuzzing::UseThePlayer();
    fuzzing::ExpectSettled();
}

// The record goes through the cloud's own write, which takes only JSON, then the device check reads it back.
void CheckDeviceRecord(TestServices& services, std::string_view json) {
    const bool written = services.Ask<bool>(
        [&](auto reply) { VL_AppHelper::Instance().SaveGameDataCloud("adata", std::string(json), reply); });
    if (!written) return;
    services.Ask<bool>([](auto reply) { AppData().CheckDeviceChange(reply); });
}

}  // namespace

FUZZ_TARGET(ReadCloudRecord) {
    TestPlayer& install = fuzzing::Install();
    const auto [record, json] = fuzzing::SplitFirstLine(input);
    if (record == "udata") TakePlayerCopy(json);
    if (record == "adata") CheckDeviceRecord(install.services, json);
}
