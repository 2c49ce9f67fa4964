// HTTP and HTTPS through libcurl's multi interface, on the main thread.
#pragma once

#include "platform/Http.h"

class CurlHttp : public Http {
public:
    std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;
};
