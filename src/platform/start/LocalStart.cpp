// A build without real services: the game starts the local ones, as the tests and the playtest driver always do.
#include "platform/local/LocalPlatform.h"

std::unique_ptr<PlatformServices> StartPlatform(LocalContext context) {
    return std::make_unique<LocalPlatform>(std::move(context));
}
