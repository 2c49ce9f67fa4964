// Everything outside the game, as one bundle of interfaces. Whoever starts the app makes the bundle, and it can be
// reached for as long as it lives. Every service answers on the main thread, in a later frame than it was asked.
#pragma once

class Accounts;
class Ads;
class Analytics;
class AppleSignIn;
class CloudBackEnd;
class Database;
class Device;
class GoogleSignIn;
class Http;
class Notifications;
class RemoteConfig;
class Store;
class Vibrator;
class WebViews;

struct Platform {
    static Platform& Current();
    static Platform* CurrentOrNull();

    // Makes a bundle the current one for as long as this lives, and then gives back the one it replaced; so a build's
    // own bundle can be made over the local one whose services it keeps.
    class Scope {
    public:
        explicit Scope(Platform& platform);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Platform& platform_;
    };

    Device& device;
    CloudBackEnd& cloud;
    Accounts& accounts;
    Database& database;
    RemoteConfig& remoteConfig;
    Analytics& cloudAnalytics;  // Belongs to the cloud back end, and needs it to be set up.
    Analytics& analytics;       // The second service, which takes the game's own events.
    GoogleSignIn& google;
    AppleSignIn& apple;
    Store& store;
    Ads& ads;
    Notifications& notifications;
    Vibrator& vibrator;
    WebViews& webViews;
    Http& http;
};

// Owns the services of one run, and keeps their bundle current while it lives. It must outlive the engine, whose
// objects use the services to the last.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    virtual Platform& Bundle() = 0;
};

// Refuses services whose bundle is not the current one, as when a build's own class has no Platform::Scope over its
// bundle: the game would reach the local services while the sheets follow the bundle, and a purchase would wait
// for a sheet that never shows.
void RequireCurrent(PlatformServices& services);
