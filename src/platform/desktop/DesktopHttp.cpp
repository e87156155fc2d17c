/*
 * Answers requests with libcurl on worker threads. `Get` turns a request down at once when offline
 * or failing; otherwise a task runs one `Transfer` from start to end and hands the response to a
 * `Faults` copy for delivery. A stop of the workers wakes a waiting transfer, and its response is
 * then dropped.
 */
#include "platform/desktop/DesktopHttp.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/Device.h"
#include "platform/desktop/WorkerPool.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

/// One request, from start to end on one thread.
class Transfer {
public:
    // Works on handles that the member initializers have already made. libcurl keeps `this` for
    // `Receive`, so the object must stay where it is, which is why it cannot be copied.
    explicit Transfer(const HttpRequest& request) : maxBytes_(request.MaxBytes) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        // libcurl takes a timeout of 0 for none at all, so the shortest one is 1 ms.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max<long>(request.Timeout.count(), 1));
        // Keeps libcurl from using signals for its timeouts, which does not go together with
        // several threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // A stuck name look-up must not hold up quitting.
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    // libcurl asks for this order: the easy handle leaves the multi handle, then each is freed.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    // May run only once, since it moves the response out. A transfer that fails loses its body,
    // because it may be incomplete. A status outside 200 to 299 is an error as well, but keeps the
    // body: 404 / 100 is 4, not 2.
    HttpResponse Run(const std::stop_token& stop) {
        const CURLcode result = Perform(stop);
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.Status = static_cast<int>(status);
        ReadHeaders();
        if (result != CURLE_OK) {
            response_.Error =
                result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
            response_.Body.clear();
        } else if (status / 100 != 2) {
            response_.Error = "HTTP status " + std::to_string(status);
        }
        return std::move(response_);
    }

private:
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Taking fewer bytes than offered makes libcurl end with `CURLE_WRITE_ERROR`, which `Run`
        // words as an answer that is too long. With a limit of 1024 and 1000 bytes held, 24 more
        // fit and 25 do not.
        if (self.response_.Body.size() + count > self.maxBytes_) return 0;
        self.response_.Body.append(bytes, count);
        return count;
    }

    CURLcode Perform(const std::stop_token& stop) {
        // Runs on the thread that asks for the stop; `curl_multi_wakeup` may be called from there.
        // A wake-up that comes just before the poll is not lost, as it makes the next poll return
        // at once.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_); });
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi_, &count) == CURLM_OK) {
            // There is only one transfer in this multi handle, so the first message is its end.
            if (const CURLMsg* end = curl_multi_info_read(multi_, &count)) return end->data.result;
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
        // Reached after a stop, and also when the multi handle itself reports an error.
        return CURLE_ABORTED_BY_CALLBACK;
    }

    void ReadHeaders() {
        constexpr int kLastRequest = -1;
        curl_header* header = nullptr;
        // Reads the headers of the last response alone, not those of the redirects before it.
        // Names are put in lower case for the look-up, and of a repeated header the last value
        // stays.
        while ((header = curl_easy_nextheader(easy_, CURLH_HEADER, kLastRequest, header))) {
            std::string name = header->name;
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            response_.Headers[name] = header->value;
        }
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    std::size_t maxBytes_;
    HttpResponse response_;
};

}  // namespace

void DesktopHttp::Get(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    RequestedUrls.push_back(request.Url);
    if (Fail || !device_.InternetReachable()) {
        Deliver([done = std::move(done)] { done({.Error = "There is no connection"}); });
        return;
    }
    // The task carries its own request, callback and copy of the fault settings, so the worker
    // need not read this object, whose settings may change meanwhile.
    workers_.Run([request = std::move(request), done = std::move(done),
                  faults = Faults(*this)](std::stop_token stop) mutable {
        // A static local is initialized just once, even when two workers get here together, and
        // before either makes a handle.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        HttpResponse response = Transfer(request).Run(stop);
        if (stop.stop_requested()) return;
        faults.Deliver([done = std::move(done), response = std::move(response)] { done(response); });
    });
}

}  // namespace platform
