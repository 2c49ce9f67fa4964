/*
 * Signs people in from a fixed list and keeps a table of issued tokens, each with its purpose and
 * person. The sign-in calls wrap the caller's reply in one that turns a person's index into a user
 * or credential. That reply either waits in onChoice_ for Choose or Cancel, or is answered from
 * the choice stored on the device. ExchangeCode and the verifying methods later look the tokens
 * up. The table is in memory only, so tokens end with this object while the remembered choice does
 * not.
 */
#include "platform/local/LocalIdentity.h"

#include "engine/data/Cipher.h"

namespace {
constexpr const char* Google = "google";
constexpr const char* Apple = "apple";

std::string ChoiceRecord(std::string_view provider) {
    return std::string(provider) + "_account";
}
}  // namespace

void LocalIdentity::SignIn(const GoogleSignInOptions& options, Reply<GoogleUser> reply) {
    AskForPerson(Google, AsGoogleUser(options, std::move(reply)));
}

void LocalIdentity::SignInSilently(const GoogleSignInOptions& options, Reply<GoogleUser> reply) {
    AnswerLater(AsGoogleUser(options, std::move(reply)), RememberedPerson(Google));
}

void LocalIdentity::SignOut() {
    context_.WriteRecord(ChoiceRecord(Google), Json());
}

void LocalIdentity::Revoke() {
    SignOut();
    // SignOut only forgets the choice and leaves issued tokens good; this drops the Google ones
    // and spares Apple's.
    std::erase_if(grants_, [](const auto& entry) { return entry.second.purpose != Purpose::AppleId; });
}

void LocalIdentity::QuickLogin(const std::string& nonce, Reply<AppleCredential> reply) {
    AnswerLater(AsAppleCredential(nonce, false, std::move(reply)), RememberedPerson(Apple));
}

void LocalIdentity::LoginWithFullName(const std::string& nonce, Reply<AppleCredential> reply) {
    AskForPerson(Apple, AsAppleCredential(nonce, true, std::move(reply)));
}

void LocalIdentity::AskForPerson(std::string provider, Reply<int> reply) {
    if (!context_.Reaches(Service::SignIn)) return AnswerLater(std::move(reply), Unreachable());
    // A chooser that is still open is cancelled first, so that its caller gets an answer before
    // onChoice_ is overwritten.
    Cancel();
    provider_ = std::move(provider);
    onChoice_ = std::move(reply);
}

// The person must be an index into People, where the waiting reply looks it up. Emptying onChoice_
// closes the chooser, so a second call does nothing.
void LocalIdentity::Choose(int person) {
    if (!IsChoosing()) return;
    context_.WriteRecord(ChoiceRecord(provider_), person);
    AnswerLater(std::exchange(onChoice_, nullptr), person);
}

void LocalIdentity::Cancel() {
    if (IsChoosing())
        AnswerLater(std::exchange(onChoice_, nullptr), ServiceError{ServiceError::Cancelled, "Cancelled"});
}

Answer<int> LocalIdentity::RememberedPerson(std::string_view provider) const {
    if (!context_.Reaches(Service::SignIn)) return Unreachable();
    // Without a stored number this gives -1, which fails the range check just as an index past the
    // end does.
    const int person = context_.ReadRecord(ChoiceRecord(provider)).Int(-1);
    if (person < 0 || person >= std::ssize(People)) return ServiceError{ServiceError::Refused, "Nobody is signed in"};
    return person;
}

Reply<int> LocalIdentity::AsGoogleUser(const GoogleSignInOptions& options, Reply<GoogleUser> reply) {
    // The options and the reply are held by value, as the answer may come long after the call. The
    // identity is held by pointer and must outlive it.
    return [this, options, reply = std::move(reply)](const Answer<int>& person) {
        if (!person.Ok()) return reply(person.error);
        GoogleUser user{People.at(person.value).FullName()};
        if (options.requestIdToken) user.idToken = Issue({Purpose::GoogleId, person.value});
        if (options.requestAuthCode) user.authCode = Issue({Purpose::GoogleCode, person.value});
        reply(user);
    };
}

Reply<int> LocalIdentity::AsAppleCredential(std::string nonce, bool withName, Reply<AppleCredential> reply) {
    return [this, nonce = std::move(nonce), withName, reply = std::move(reply)](const Answer<int>& person) {
        if (!person.Ok()) return reply(person.error);
        // The nonce is kept as given, and VerifyApple compares it with the hex SHA-256 of the raw
        // one, so the caller must pass that hash here. The second token is not entered in grants_.
        AppleCredential credential{Issue({Purpose::AppleId, person.value, nonce}), NewToken()};
        if (withName) {
            credential.givenName = People.at(person.value).givenName;
            credential.familyName = People.at(person.value).familyName;
        }
        reply(credential);
    };
}

HttpResponse LocalIdentity::ExchangeCode(const HttpFields& form) {
    if (!context_.Reaches(Service::Token)) return {"HTTP 503"};
    std::map<std::string, std::string> fields(form.begin(), form.end());
    // Looking up a missing field adds it as an empty text, so absent and empty fields are refused
    // alike.
    if (fields["client_id"].empty() || fields["client_secret"].empty()) return {"HTTP 401"};
    const Grant* code = Find(fields["code"], Purpose::GoogleCode);
    if (!code || fields["grant_type"] != "authorization_code") return {"HTTP 400"};
    // The person is read before the erase below, which destroys the grant that code points to.
    // Adding an entry to a std::map leaves that pointer valid.
    const std::string accessToken = Issue({Purpose::GoogleAccess, code->person});
    grants_.erase(fields["code"]);
    return {"", Json::Of({{"access_token", accessToken}, {"token_type", "Bearer"}, {"expires_in", 3600}}).Dump()};
}

const LocalIdentity::Person* LocalIdentity::VerifyGoogle(const std::string& idToken,
                                                         const std::string& accessToken) const {
    const Grant* access = Find(accessToken, Purpose::GoogleAccess);
    // Without an id token the access token stands in for it; with one, both must name the same
    // person.
    const Grant* id = idToken.empty() ? access : Find(idToken, Purpose::GoogleId);
    return access && id && access->person == id->person ? &People.at(id->person) : nullptr;
}

const LocalIdentity::Person* LocalIdentity::VerifyApple(const std::string& identityToken,
                                                        const std::string& rawNonce) const {
    const Grant* id = Find(identityToken, Purpose::AppleId);
    return id && id->nonce == cipher::Hex(cipher::Sha256(rawNonce)) ? &People.at(id->person) : nullptr;
}

std::string LocalIdentity::Issue(Grant grant) {
    return grants_.emplace(NewToken(), std::move(grant)).first->first;
}

// A token counts only for the purpose it was issued for, so a code does not pass as an access
// token. The pointer is good until its entry is erased.
const LocalIdentity::Grant* LocalIdentity::Find(const std::string& token, Purpose purpose) const {
    const auto found = grants_.find(token);
    return found != grants_.end() && found->second.purpose == purpose ? &found->second : nullptr;
}
