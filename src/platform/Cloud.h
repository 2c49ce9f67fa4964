// The cloud back end itself, its accounts and its remote configuration. Its database is in Database.h.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/Answer.h"

enum class CloudStatus { Available, UnavailableDisabled, UnavailableOther };

class CloudBackEnd {
public:
    virtual ~CloudBackEnd() = default;

    // Nothing else of the back end works unless this has answered `Available`.
    virtual void CheckDependencies(std::function<void(CloudStatus)> reply) = 0;
};

struct Account {
    std::string id;
    std::string displayName;
};

// A sign-in lasts across restarts, until it is signed out.
class Accounts {
public:
    virtual ~Accounts() = default;

    virtual void SignInWithGoogle(const std::string& idToken, const std::string& accessToken, Reply<Account> reply) = 0;
    virtual void SignInWithApple(const std::string& idToken, const std::string& rawNonce, const std::string& authCode,
                                 Reply<Account> reply) = 0;
    virtual void SignInWithPassword(const std::string& mail, const std::string& password, Reply<Account> reply) = 0;
    virtual void CreateWithPassword(const std::string& mail, const std::string& password, Reply<> reply) = 0;
    virtual void SignOut() = 0;
};

struct ConfigValue {
    enum class Source { Missing, Default, Remote };

    std::string data;
    Source source = Source::Missing;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
    // Asks the server, unless the last successful fetch is younger than `cacheSeconds`. Answers with the time of
    // the fetch whose values are now held.
    virtual void Fetch(double cacheSeconds, Reply<std::string> reply) = 0;
    // Makes the fetched values the ones that `Get` reads.
    virtual void Activate(std::function<void()> done) = 0;
    virtual ConfigValue Get(const std::string& key) const = 0;
};
