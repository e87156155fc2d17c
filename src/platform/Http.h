#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "platform/Services.h"

namespace platform {

struct HttpRequest {
    /// Only http and https.
    std::string Url;
    std::chrono::milliseconds Timeout{15'000};
    /// A longer body fails the request.
    std::size_t MaxBytes = 16 << 20;
};

struct HttpResponse {
    /// 0 when no answer came.
    int Status = 0;
    /// Empty exactly when a whole answer with a status of 2xx came.
    std::string Error;
    /// By their names in lower case.
    std::map<std::string, std::string> Headers;
    std::string Body;

    bool Ok() const { return Error.empty(); }
};

class Http {
public:
    virtual ~Http() = default;

    /// `done` is called once, on the main thread, in a later frame.
    virtual void Get(HttpRequest request, std::function<void(const HttpResponse&)> done) = 0;
};

}  // namespace platform
