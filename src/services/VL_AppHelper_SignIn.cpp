// Signing in to the cloud's accounts with Google, Apple or a password. No code, token or password is ever logged.
#include "engine/core/AwaitAnswer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/data/Cipher.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/VL_AppHelper.h"

namespace {
constexpr const char* AppleNameKey = "APLGNM";
constexpr const char* TokenPath = "/oauth2/v4/token";

std::string FullNameOf(const AppleCredential& credential) {
    if (!credential.nickname.empty()) return credential.nickname;
    if (credential.givenName.empty() && credential.familyName.empty()) return "";
    return Device::Current().language == SystemLanguage::Korean ? credential.familyName + credential.givenName
                                                                : credential.givenName + ' ' + credential.familyName;
}
}  // namespace

void VL_AppHelper::InitCloudAuth() {
    configuration = {.webClientId = Settings->WebClientID, .requestAuthCode = true, .requestIdToken = true};
    auth = &Platform::Current().accounts;
}

// Without the cloud there is nothing to sign in to; the caller still gets its answer.
bool VL_AppHelper::BeginSignIn(ResultCallback callback) {
    Callback_CloudAuth = std::move(callback);
    if (!auth) Engine::Current().Post([this] { SendCloudAuthResultCallback(false); });
    return auth != nullptr;
}

void VL_AppHelper::SendCloudAuthResultCallback(bool result) {
    // A copy, because the callback may start the next sign-in and so replace itself.
    if (const ResultCallback callback = Callback_CloudAuth) callback(result);
}

void VL_AppHelper::SignInWithGoogle(ResultCallback callback) {
    if (!BeginSignIn(std::move(callback))) return;
    LogInfo("Calling SignIn");
    Platform::Current().google.SignIn(configuration, [this](const auto& user) { OnGoogleSignInFinished(user); });
}

void VL_AppHelper::OnSignInSilentlyGoogle(ResultCallback callback) {
    if (!BeginSignIn(std::move(callback))) return;
    LogInfo("Calling SignIn Silently");
    Platform::Current().google.SignInSilently(configuration,
                                              [this](const auto& user) { OnGoogleSignInFinished(user); });
}

void VL_AppHelper::OnGamesSignInGoogle(ResultCallback callback) {
    if (!BeginSignIn(std::move(callback))) return;
    LogInfo("Calling Games SignIn");
    GoogleSignInOptions options = configuration;
    options.gamesVariant = true;
    options.requestIdToken = false;
    Platform::Current().google.SignIn(options, [this](const auto& user) { OnGoogleSignInFinished(user); });
}

void VL_AppHelper::OnGoogleSignInFinished(const Answer<GoogleUser>& user) {
    if (user.Ok()) {
        if (DevMode) LogInfo("Welcome: {}!", user.value.displayName);
        return StartTask(RT_ExchangeGoogleCode(user.value));
    }
    if (user.error.code == ServiceError::Cancelled) {
        LogInfo("Canceled");
    } else {
        LogError("Got Error: {} {}", static_cast<int>(user.error.code), user.error.message);
    }
    SendCloudAuthResultCallback(false);
}

Task VL_AppHelper::RT_ExchangeGoogleCode(GoogleUser user) {
    const HttpRequest request{.url = Settings->Url_Identity + TokenPath,
                              .form = HttpFields{{"client_id", Settings->ClientId},
                                                 {"client_secret", Settings->ClientSecret},
                                                 {"grant_type", "authorization_code"},
                                                 {"code", user.authCode}}};
    // The wait is on real time: a sign-in may be made while the game stands still.
    const HttpResponse response = co_await RT_Fetch(request, &RealDeltaTime);
    if (!response.error.empty()) {
        LogError("Ran into error while trying to get access token\n Error: {}\nURL: {}", response.error, request.url);
        co_return SendCloudAuthResultCallback(false);
    }
    SignInWithGoogleOnCloudAuth(user.idToken, Json::Parse(response.text).value_or(Json())["access_token"].String());
}

void VL_AppHelper::SignInWithGoogleOnCloudAuth(const std::string& idToken, const std::string& accessToken) {
    LogInfo("Signing in with the Google credential");
    auth->SignInWithGoogle(idToken, accessToken, [this](const auto& account) { OnCredentialSignIn(account, ""); });
}

void VL_AppHelper::OnCredentialSignIn(const Answer<Account>& account, const std::string& fallbackName) {
    if (account.Ok()) {
        LogInfo("Sign In Successful.");
        VL_UserID = account.value.id;
        VL_Nickname = account.value.displayName.empty() ? fallbackName : account.value.displayName;
    } else {
        LogError("\nError code = {} Message = {}", static_cast<int>(account.error.code), account.error.message);
    }
    SendCloudAuthResultCallback(account.Ok());
}

void VL_AppHelper::SignInApple(ResultCallback callback) {
    if (BeginSignIn(std::move(callback))) StartTask(RT_SignInApple());
}

// Apple sees only the hash of the nonce and the cloud gets the nonce itself, so a stolen token is of no use.
Task VL_AppHelper::RT_SignInApple() {
    using Login = Answer<AppleCredential>;
    AppleSignIn& apple = Platform::Current().apple;
    const std::string rawNonce = NewGuid();
    const std::string nonce = GenerateNonce(rawNonce);

    Login login = co_await AwaitAnswer<Login>([&](auto reply) { apple.QuickLogin(nonce, reply); });
    if (!login.Ok()) login = co_await AwaitAnswer<Login>([&](auto reply) { apple.LoginWithFullName(nonce, reply); });
    if (!login.Ok()) co_return SendCloudAuthResultCallback(false);

    if (const std::string name = FullNameOf(login.value); !name.empty()) Preferences().SetString(AppleNameKey, name);
    auth->SignInWithApple(
        login.value.identityToken, rawNonce, login.value.authorizationCode,
        [this](const auto& account) { OnCredentialSignIn(account, Preferences().GetString(AppleNameKey)); });
}

std::string VL_AppHelper::GenerateNonce(const std::string& rawNonce) {
    return cipher::Hex(cipher::Sha256(rawNonce));
}

void VL_AppHelper::SignIn_Editor(const std::string& mail, const std::string& pw, ResultCallback callback) {
    if (Device::Current().IsMobile() || !BeginSignIn(std::move(callback))) return;
    auth->SignInWithPassword(mail, pw, [this](const Answer<Account>& account) {
        if (account.Ok()) return OnCredentialSignIn(account, "");
        LogError("SignIn_Editor Failed : {}", account.error.message);
        SendCloudAuthResultCallback(false);
    });
}

void VL_AppHelper::CloudAuth_Editor_CreateAccount(const std::string& mail, const std::string& pw,
                                                  ResultCallback callback) {
    if (Device::Current().IsMobile() || !BeginSignIn(callback)) return;
    auth->CreateWithPassword(mail, pw, [this, mail, pw, callback](const Answer<>& created) {
        if (created.Ok()) return SignIn_Editor(mail, pw, callback);
        LogWarning("Creating the account failed : {}", created.error.message);
        SendCloudAuthResultCallback(false);
    });
}

void VL_AppHelper::SignOutFromGoogle() {
    LogInfo("Calling SignOut");
    Platform::Current().google.SignOut();
}

void VL_AppHelper::OnDisconnect() {
    LogInfo("Calling Disconnect");
    Platform::Current().google.Revoke();
}

void VL_AppHelper::SignOut_CloudAuth() {
    if (auth) auth->SignOut();
}

void VL_AppHelper::UndoSignIn(const std::string& userId, const std::string& nickname) {
    SignOut_CloudAuth();
    VL_UserID = userId;
    VL_Nickname = nickname;
}
