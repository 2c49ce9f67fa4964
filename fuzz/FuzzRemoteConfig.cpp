// Remote configuration: the text is the cloud's "remote_config.json". It goes through the real fetch, and when that
// takes it, through what the game does with the values: the version check and the ranking rules.

#include "Harness.h"
#include "engine/core/Files.h"
#include "engine/data/Json.h"

namespace {

constexpr double kDay = 24 * 3600;
constexpr const char* kVersionKeys[] = {"app_ver", "min_ver", "app_ver_ios", "min_ver_ios"};

}  // namespace

FUZZ_TARGET(ReadRemoteConfig) {
    TestPlayer& install = fuzzing::Install();
    // A phone keeps what it fetched for half a day; a clock that swings a day either way has it fetch every time.
    static bool later = false;
    later = !later;
    install.services.game.now = install.services.game.now.PlusSeconds(later ? kDay : -kDay);
    fuzzing::Expect(WriteFileAtomically(install.cloudDir / "remote_config.json", input), "cannot write the file");
    // A fetch that fails keeps the game's waiter for the next one, which would pile them up over the run.
    const std::optional<Json> values = Json::Parse(input);
    if (values && values->IsObject()) {
        AppData().RefreshRemoteConfig();
    } else {
        VL_AppHelper::Instance().RefreshRemoteConfig();
    }
    install.services.game.RunFrames(3);
    for (const char* key : kVersionKeys)
        AppDataMgr::getVersionCkNum(VL_AppHelper::Instance().GetRemoteConfig_String(key));
}
