// The device's Google and Apple sign-in. Each yields tokens, which the cloud's accounts take as proof of identity.
#pragma once

#include <string>

#include "platform/Answer.h"

struct GoogleSignInOptions {
    std::string webClientId;
    bool requestAuthCode = false;
    bool requestIdToken = false;
    bool gamesVariant = false;
};

struct GoogleUser {
    std::string displayName;
    std::string idToken;
    std::string authCode;
};

class GoogleSignIn {
public:
    virtual ~GoogleSignIn() = default;

    // Lets the player choose an account, or cancel.
    virtual void SignIn(const GoogleSignInOptions& options, Reply<GoogleUser> reply) = 0;
    // Takes the account chosen before, and fails when there is none.
    virtual void SignInSilently(const GoogleSignInOptions& options, Reply<GoogleUser> reply) = 0;
    virtual void SignOut() = 0;
    // Signs out and withdraws every token given so far.
    virtual void Revoke() = 0;
};

struct AppleCredential {
    std::string identityToken;
    std::string authorizationCode;
    std::string nickname, givenName, familyName;  // Told by a full login only.
};

class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;

    // Takes the account chosen before, and fails when there is none.
    virtual void QuickLogin(const std::string& nonce, Reply<AppleCredential> reply) = 0;
    virtual void LoginWithFullName(const std::string& nonce, Reply<AppleCredential> reply) = 0;
};
