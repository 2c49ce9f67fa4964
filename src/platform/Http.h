// An HTTP client that never blocks a frame: a request is started, and asked each frame whether it is done.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    HttpFields headers;
    std::optional<HttpFields> form;  // With a form the request is a POST, without one a GET.
};

struct HttpResponse {
    std::string error;  // Empty on success. A status of 400 or above is an error.
    std::string text;
};

// A request under way. Destroying it abandons the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    // Moves the transfer on; none until it is done.
    virtual const HttpResponse* Poll() = 0;
};

class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
};

// Percent-encodes all but letters, digits and "-._~". A blank becomes "%20", so no "+" is ever left.
std::string PercentEncode(std::string_view text);
