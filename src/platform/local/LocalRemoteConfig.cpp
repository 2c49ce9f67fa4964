/*
 * Loads the configuration in two steps: Fetch fills fetched_, and Get sees those values only after
 * Activate has copied them.
 */
#include "platform/local/LocalRemoteConfig.h"

#include "engine/core/Files.h"

void LocalRemoteConfig::Fetch(double cacheSeconds, Reply<std::string> reply) {
    const double age = UtcNow().SecondsSince(fetchTime_);
    // With a cache of 60 seconds, an age of 59 keeps the last fetch and 60 downloads again. A
    // negative age, from a clock set back, counts as stale.
    AnswerLater(std::move(reply), age >= 0 && age < cacheSeconds ? fetchTime_.Text() : Download());
}

Answer<std::string> LocalRemoteConfig::Download() {
    if (!context_.ReachesCloud(Service::RemoteConfig)) return Unreachable();
    const auto values = Json::Parse(ReadFile(context_.cloudDir / "remote_config.json").value_or("{}"));
    if (!values || !values->IsObject())
        return ServiceError{ServiceError::Invalid, "remote_config.json is not a JSON object"};
    // Reached only with a sound object, so a failed download keeps the earlier values and their
    // time.
    fetched_ = *values;
    fetchTime_ = UtcNow();
    return fetchTime_.Text();
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    active_ = fetched_;
    Engine::Current().Post(std::move(done));
}

ConfigValue LocalRemoteConfig::Get(const std::string& key) const {
    if (active_.Has(key)) return {active_[key].String(active_[key].Dump()), ConfigValue::Source::Remote};
    const auto found = defaults_.find(key);
    return found == defaults_.end() ? ConfigValue{} : ConfigValue{found->second, ConfigValue::Source::Default};
}
