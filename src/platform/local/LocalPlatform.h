// Every outside service, done on this computer with no account and no network. It is the current platform while it
// lives, and must outlive the engine. A build with real services keeps the local ones it has no real service for by
// holding one of these (docs/architecture.md, "A real service").
#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/local/JournalServices.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalDatabase.h"
#include "platform/local/LocalHttp.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalStore.h"

class LocalPlatform : public PlatformServices {
public:
    explicit LocalPlatform(LocalContext localContext) : context(std::move(localContext)) {}

    Platform& Bundle() override { return bundle_; }

    const LocalContext context;
    CloudFile file{context.cloudDir};
    LocalIdentity identity{context};
    LocalAccounts accounts{context, file, identity};
    LocalDatabase database{context, file, accounts};
    LocalRemoteConfig remoteConfig{context};
    LocalAnalytics cloudAnalytics{context, "cloud_analytics"};
    LocalAnalytics analytics{context, "analytics"};
    LocalStore store{context, file};
    LocalAds ads{context};
    LocalNotifications notifications{context};
    LocalVibrator vibrator{context};
    LocalWebViews webViews{context};
    LocalHttp http{context, identity};

private:
    Platform bundle_{.device = context.device,
                     .cloud = accounts,
                     .accounts = accounts,
                     .database = database,
                     .remoteConfig = remoteConfig,
                     .cloudAnalytics = cloudAnalytics,
                     .analytics = analytics,
                     .google = identity,
                     .apple = identity,
                     .store = store,
                     .ads = ads,
                     .notifications = notifications,
                     .vibrator = vibrator,
                     .webViews = webViews,
                     .http = http};
    Platform::Scope scope_{bundle_};
};

// The services that the game's program starts: the local ones, or in a build with real services those of its
// folder, beside the local ones they keep. The build links one definition (`local_start` or `real_services`); the
// tests and the playtest driver always link the local one.
std::unique_ptr<PlatformServices> StartPlatform(LocalContext context);
