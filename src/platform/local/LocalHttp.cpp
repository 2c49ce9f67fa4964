/*
 * Chooses who answers a request, testing for an offline device first, so that the local token
 * endpoint is out of reach then too.
 */
#include "platform/local/LocalHttp.h"

namespace {
class NextFrameTransfer : public HttpTransfer {
public:
    explicit NextFrameTransfer(HttpResponse response) : response_(std::move(response)) {}

    // The answer is ready at once but shows only in a later frame, so callers have to poll for it.
    const HttpResponse* Poll() override { return Engine::Current().time.frame > sentIn_ ? &response_ : nullptr; }

private:
    HttpResponse response_;
    int64_t sentIn_ = Engine::Current().time.frame;
};
}  // namespace

std::unique_ptr<HttpTransfer> LocalHttp::Send(const HttpRequest& request) {
    if (!context_.device.online) return std::make_unique<NextFrameTransfer>(HttpResponse{"The device is offline"});
    if (request.url == LocalIdentity::TokenUrl)
        return std::make_unique<NextFrameTransfer>(identity_.ExchangeCode(request.form.value_or(HttpFields())));
    return network_.Send(request);
}
