// Every outside service, done on this computer with no account and no network. It is the current platform while it
// lives, and must outlive the engine.
#pragma once

#include "platform/Platform.h"
#include "platform/local/JournalServices.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalDatabase.h"
#include "platform/local/LocalHttp.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalStore.h"

class LocalPlatform {
public:
    explicit LocalPlatform(LocalContext localContext) : context(std::move(localContext)) {}

    const LocalContext context;
    CloudFile file{context.cloudDir};
    LocalIdentity identity{context};
    LocalAccounts accounts{context, file, identity};
    LocalDatabase database{context, file, accounts};
    LocalRemoteConfig remoteConfig{context};
    LocalAnalytics cloudAnalytics{context, "cloud_analytics"};
    LocalAnalytics analytics{context, "analytics"};
    LocalStore store{context};
    LocalAds ads{context};
    LocalNotifications notifications{context};
    LocalVibrator vibrator{context};
    LocalWebViews webViews{context};
    LocalHttp http{context, identity};

private:
    Platform bundle_{context.device, accounts, accounts, database, remoteConfig, cloudAnalytics,
                     analytics,      identity, identity, store,    ads,          notifications,
                     vibrator,       webViews, http};
    Platform::Scope scope_{bundle_};
};
