// The cloud back end's start-up check and its accounts, in the cloud file. Passwords are kept as salted hashes. A
// sign-in is a token on the device whose hash the cloud file knows, so it lasts across restarts.
#pragma once

#include "platform/Cloud.h"
#include "platform/local/CloudFile.h"
#include "platform/local/LocalIdentity.h"

class LocalAccounts : public CloudBackEnd, public Accounts {
public:
    struct Caller {
        std::string id;  // Empty when nobody is signed in.
        bool isOperator = false;
    };

    LocalAccounts(const LocalContext& context, CloudFile& file, const LocalIdentity& identity)
        : context_(context), file_(file), identity_(identity) {}

    // The cloud comes with this account, so nobody else can register its address.
    void SetOperator(std::string mail, std::string password);
    // Throws CloudFile::Failure.
    Caller CurrentCaller() const;

    void CheckDependencies(std::function<void(CloudStatus)> reply) override;
    void SignInWithGoogle(const std::string& idToken, const std::string& accessToken, Reply<Account> reply) override;
    void SignInWithApple(const std::string& idToken, const std::string& rawNonce, const std::string& authCode,
                         Reply<Account> reply) override;
    void SignInWithPassword(const std::string& mail, const std::string& password, Reply<Account> reply) override;
    void CreateWithPassword(const std::string& mail, const std::string& password, Reply<> reply) override;
    void SignOut() override;

private:
    template <class T, class Work>
    void Serve(Reply<T> reply, Work work);
    Answer<Account> SignInPerson(const char* provider, const LocalIdentity::Person* person, const std::string& name);
    CloudFile::Row FindAccount(const char* provider, const std::string& subject);
    void AddAccount(const char* provider, const std::string& subject, const std::string& name,
                    const std::string& passwordHash);
    CloudFile::Row FindPasswordAccount(const std::string& mail);
    Account OpenSession(const CloudFile::Row& account);
    std::string SessionHash() const;

    const LocalContext& context_;
    CloudFile& file_;
    const LocalIdentity& identity_;
    std::string operatorMail_, operatorPassword_;
};
