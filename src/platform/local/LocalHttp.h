// Real HTTP, except that the local token endpoint is served in the process and nothing leaves an offline device.
#pragma once

#include "platform/local/LocalIdentity.h"
#include "platform/net/CurlHttp.h"

class LocalHttp : public Http {
public:
    LocalHttp(const LocalContext& context, LocalIdentity& identity) : context_(context), identity_(identity) {}

    std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;

private:
    const LocalContext& context_;
    LocalIdentity& identity_;
    CurlHttp network_;
};
