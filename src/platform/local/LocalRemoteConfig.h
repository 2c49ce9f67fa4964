// Remote configuration from "remote_config.json" in the cloud folder: one object of keys and values, which lie over
// the defaults. Without the file the defaults hold. The cache lasts for a run, so an edit shows at the next start.
#pragma once

#include "platform/Cloud.h"
#include "platform/local/LocalContext.h"

class LocalRemoteConfig : public RemoteConfig {
public:
    explicit LocalRemoteConfig(const LocalContext& context) : context_(context) {}

    void SetDefaults(std::map<std::string, std::string> defaults) override { defaults_ = std::move(defaults); }
    void Fetch(double cacheSeconds, Reply<std::string> reply) override;
    void Activate(std::function<void()> done) override;
    ConfigValue Get(const std::string& key) const override;

private:
    Answer<std::string> Download();

    const LocalContext& context_;
    std::map<std::string, std::string> defaults_;
    Json fetched_, active_;
    DateTime fetchTime_;
};
