#include "app/App.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "platform/local/LocalPlatform.h"
#include "scenes/Scenes.h"
#include "scenes/ServiceSheets.h"
#include "services/VL_AppHelper_Setting.h"

namespace {

Device& DescribedDevice(const AppOptions& options) {
    Device& device = *options.device;
    device.kind = options.platform;
    device.language = options.language;
    device.appVersion = TOVRIN_VERSION;
    // The player's id is made from it, and the same seed has to give the same save.
    if (device.uniqueId.empty()) device.uniqueId = fmt::format("{:016x}", Random(options.seed).Next());
    return device;
}

// The local cloud knows its operator only where an operator build packed the account; a real back end has its own.
void SetOperator(Platform& platform) {
    auto* localCloud = dynamic_cast<LocalAccounts*>(&platform.accounts);
    const auto account = OperatorAccount::Load();
    if (localCloud && account) localCloud->SetOperator(account->mail, account->password);
}

}  // namespace

App::App(const AppOptions& options) : options_(options) {
    std::filesystem::create_directories(options.dataDir);
    dataLock_ = std::make_unique<FolderLock>(options.dataDir);
    platform_ = StartPlatform({DescribedDevice(options), *options.faults, options.dataDir, options.CloudDir()});
    RequireCurrent(*platform_);
    engine_ = std::make_unique<Engine>(
        EngineConfig{PackagedAssetDir(), options.dataDir, options.clock, options.seed, options.screen});
    engine_->utcOffsetSeconds = Cut<int>(options.utcOffsetHours * 3600);
    SetOperator(platform_->Bundle());
    BuildServiceSheets(*engine_, platform_->Bundle());
    StartScenes(*engine_);
}

App::~App() = default;

void App::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) engine_->SetPaused(paused);
}
