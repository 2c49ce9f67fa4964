/*
 * Signs people in against the accounts and sessions tables of the cloud file. Sign-ins and account
 * creation pass through Serve, which checks that the cloud is reachable, runs the work at once and
 * posts the answer. Successful sign-ins meet in OpenSession, which replaces this install's
 * session; CurrentCaller later finds the account by hashing the token in the device's record.
 * SetOperator must come before the operator's address is used, as that account's row is made from
 * the values it stores.
 */
#include "platform/local/LocalAccounts.h"

#include "engine/core/Log.h"
#include "engine/data/Cipher.h"

namespace {
constexpr const char* SessionRecord = "session";
constexpr const char* ByPassword = "password";
constexpr size_t ShortestPassword = 6;

// Indexes into the rows of FindAccount, so the order must match its SELECT.
enum AccountColumn { Id, Name, PasswordHash };

ServiceError BadCredential() {
    return {ServiceError::Refused, "The credential was refused"};
}
}  // namespace

void LocalAccounts::SetOperator(std::string mail, std::string password) {
    operatorMail_ = std::move(mail);
    operatorPassword_ = std::move(password);
}

LocalAccounts::Caller LocalAccounts::CurrentCaller() const {
    // The comparison comes back as text, "1" for the operator. The provider is compared too, so a
    // Google account with the operator's address is not the operator.
    const auto rows = file_.Run(
        "SELECT id, provider = ? AND subject = ? FROM accounts JOIN sessions ON account = id WHERE token_hash = ?",
        {ByPassword, operatorMail_, SessionHash()});
    return rows.empty() ? Caller{} : Caller{rows[0][0], rows[0][1] == "1"};
}

void LocalAccounts::CheckDependencies(std::function<void(CloudStatus)> reply) {
    CloudStatus status = CloudStatus::UnavailableDisabled;
    try {
        if (!context_.faults.Has(Service::Cloud)) {
            file_.Open();
            status = CloudStatus::Available;
        }
    } catch (const CloudFile::Failure& failure) {
        LogWarning("The cloud file cannot be opened: {}", failure.what());
        status = CloudStatus::UnavailableOther;
    }
    Engine::Current().Post([reply = std::move(reply), status] { reply(status); });
}

template <class T, class Work>
void LocalAccounts::Serve(Reply<T> reply, Work work) {
    // Stands unless the work finishes: when the cloud is out of reach the reply gets this error,
    // and a Failure changes only its message. `work` may capture by reference, because it has run
    // before Serve returns.
    Answer<T> answer = Unreachable();
    try {
        if (context_.ReachesCloud(Service::Accounts)) answer = work();
    } catch (const CloudFile::Failure& failure) {
        answer.error.message = failure.what();
    }
    AnswerLater(std::move(reply), std::move(answer));
}

void LocalAccounts::SignInWithGoogle(const std::string& idToken, const std::string& accessToken, Reply<Account> reply) {
    Serve(std::move(reply), [&] {
        const auto* person = identity_.VerifyGoogle(idToken, accessToken);
        return SignInPerson("google", person, person ? person->FullName() : "");
    });
}

// Apple tells a person's name to the app alone, so these accounts have none.
void LocalAccounts::SignInWithApple(const std::string& idToken, const std::string& rawNonce, const std::string&,
                                    Reply<Account> reply) {
    Serve(std::move(reply), [&] { return SignInPerson("apple", identity_.VerifyApple(idToken, rawNonce), ""); });
}

void LocalAccounts::SignInWithPassword(const std::string& mail, const std::string& password, Reply<Account> reply) {
    Serve(std::move(reply), [&]() -> Answer<Account> {
        const CloudFile::Row account = FindPasswordAccount(mail);
        // The empty test must come first, since an empty row has no hash to index. An unknown
        // address and a wrong password get the same answer.
        if (account.empty() || !cipher::VerifyPassword(password, account[PasswordHash])) return BadCredential();
        return OpenSession(account);
    });
}

void LocalAccounts::CreateWithPassword(const std::string& mail, const std::string& password, Reply<> reply) {
    Serve(std::move(reply), [&]() -> Answer<> {
        if (mail.find('@') == std::string::npos || password.size() < ShortestPassword)
            return ServiceError{ServiceError::Invalid, "The address is malformed or the password too short"};
        // FindPasswordAccount makes the operator's row if needed, so that address is already taken
        // here.
        if (!FindPasswordAccount(mail).empty()) return ServiceError{ServiceError::Refused, "The address is taken"};
        AddAccount(ByPassword, mail, "", cipher::HashPassword(password));
        return {};
    });
}

void LocalAccounts::SignOut() {
    try {
        // Needs the old token, so it runs before the record is overwritten. The record is
        // overwritten even if this fails.
        file_.Run("DELETE FROM sessions WHERE token_hash = ?", {SessionHash()});
    } catch (const CloudFile::Failure& failure) {
        LogWarning("The cloud file keeps an ended session: {}", failure.what());
    }
    context_.WriteRecord(SessionRecord, Json());
}

Answer<Account> LocalAccounts::SignInPerson(const char* provider, const LocalIdentity::Person* person,
                                            const std::string& name) {
    if (!person) return BadCredential();
    // Adds nothing for a returning person, whose stored name and id stay as they were.
    AddAccount(provider, person->mail, name, "");
    return OpenSession(FindAccount(provider, person->mail));
}

CloudFile::Row LocalAccounts::FindAccount(const char* provider, const std::string& subject) {
    const auto rows = file_.Run("SELECT id, name, password_hash FROM accounts WHERE provider = ? AND subject = ?",
                                {provider, subject});
    return rows.empty() ? CloudFile::Row() : rows[0];
}

void LocalAccounts::AddAccount(const char* provider, const std::string& subject, const std::string& name,
                               const std::string& passwordHash) {
    // The table's UNIQUE (provider, subject) turns a repeated insert into a no-op. The id is the
    // first 28 of 32 random digits.
    file_.Run("INSERT OR IGNORE INTO accounts VALUES (?, ?, ?, ?, ?)",
              {NewToken().substr(0, 28), provider, subject, name, passwordHash});
}

// The operator's row is made when it is first asked for, since hashing a password is slow on purpose.
CloudFile::Row LocalAccounts::FindPasswordAccount(const std::string& mail) {
    if (!mail.empty() && mail == operatorMail_ && FindAccount(ByPassword, mail).empty())
        AddAccount(ByPassword, mail, "", cipher::HashPassword(operatorPassword_));
    return FindAccount(ByPassword, mail);
}

Account LocalAccounts::OpenSession(const CloudFile::Row& account) {
    // SessionHash follows the record: the first call names the old session, the second the new
    // one. Throwing when the record cannot be written rolls the deletion back, and Serve reports
    // the failure.
    file_.Transact([&] {
        file_.Run("DELETE FROM sessions WHERE token_hash = ?", {SessionHash()});
        if (!context_.WriteRecord(SessionRecord, NewToken())) throw CloudFile::Failure("The sign-in cannot be stored");
        file_.Run("INSERT INTO sessions VALUES (?, ?)", {SessionHash(), account[Id]});
    });
    return {account[Id], account[Name]};
}

std::string LocalAccounts::SessionHash() const {
    return cipher::Hex(cipher::Sha256(context_.ReadRecord(SessionRecord).String()));
}
