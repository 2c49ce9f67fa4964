// Stands in for Google's and Apple's sign-in: an account chooser with two made-up people, the tokens that vouch for
// the choice, and the endpoint that trades a code for an access token. The device remembers the choice.
#pragma once

#include <array>
#include <map>

#include "platform/Http.h"
#include "platform/SignIn.h"
#include "platform/local/LocalContext.h"

class LocalIdentity : public GoogleSignIn, public AppleSignIn {
public:
    struct Person {
        const char *givenName, *familyName, *mail;

        std::string FullName() const { return std::string(givenName) + ' ' + familyName; }
    };
    static constexpr std::array<Person, 2> People{
        {{"Mina", "Seo", "mina@example.com"}, {"Rowan", "Vale", "rowan@example.com"}}};
    static constexpr const char* TokenUrl = "local://identity/oauth2/v4/token";

    explicit LocalIdentity(const LocalContext& context) : context_(context) {}

    void SignIn(const GoogleSignInOptions& options, Reply<GoogleUser> reply) override;
    void SignInSilently(const GoogleSignInOptions& options, Reply<GoogleUser> reply) override;
    void SignOut() override;
    void Revoke() override;
    void QuickLogin(const std::string& nonce, Reply<AppleCredential> reply) override;
    void LoginWithFullName(const std::string& nonce, Reply<AppleCredential> reply) override;

    // The chooser's sheet.
    bool IsChoosing() const { return onChoice_ != nullptr; }
    void Choose(int person);
    void Cancel();

    // The token endpoint. A code is good once.
    HttpResponse ExchangeCode(const HttpFields& form);
    // Whom the tokens vouch for; null for any that were not issued here. Google's id token may be left out.
    const Person* VerifyGoogle(const std::string& idToken, const std::string& accessToken) const;
    const Person* VerifyApple(const std::string& identityToken, const std::string& rawNonce) const;

private:
    enum class Purpose { GoogleId, GoogleCode, GoogleAccess, AppleId };
    struct Grant {
        Purpose purpose;
        int person;
        std::string nonce;
    };

    void AskForPerson(std::string provider, Reply<int> reply);
    Answer<int> RememberedPerson(std::string_view provider) const;
    Reply<int> AsGoogleUser(const GoogleSignInOptions& options, Reply<GoogleUser> reply);
    Reply<int> AsAppleCredential(std::string nonce, bool withName, Reply<AppleCredential> reply);
    std::string Issue(Grant grant);
    const Grant* Find(const std::string& token, Purpose purpose) const;

    const LocalContext& context_;
    std::map<std::string, Grant> grants_;  // By token.
    std::string provider_;                 // Whose chooser is open.
    Reply<int> onChoice_;
};
