/*
 * Runs HTTP requests and connection probes through one libcurl multi handle without blocking the
 * caller. Sending or probing adds a transfer to a list, and polling drives them all, passes
 * finished messages to their transfers and then delivers the answers. Handlers run only inside a
 * poll, even for a request refused before it starts, and only while their owner is alive. Polling
 * must go on regularly, since it moves the data and also supplies the clock that deadlines are
 * measured by.
 */
#include "platform/curl_network.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/handle.h"

namespace kestrune {
namespace {

/// Read by libcurl's own parser, so that what is checked is what will be connected to.
std::string partOf(const std::string& url, CURLUPart which) {
    // A URL that does not parse, or lacks the part, gives an empty string, which matches no scheme
    // or host below.
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK) {
        return {};
    }
    // The string is copied from the buffer before the temporary handle frees it.
    return Handle<char, curl_free>(part).get();
}

bool isLoopback(const std::string& url) {
    const std::string host = partOf(url, CURLUPART_HOST);
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

// Plain http passes only for the three loopback hosts; https passes for any host.
bool isPrivate(const std::string& url) {
    const std::string scheme = partOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(url));
}

/// A line break in a header would start another header.
bool isOneLine(const std::string& header) {
    // Taken as unsigned char because std::iscntrl is undefined for negative values. Tabs are
    // refused too.
    return std::ranges::none_of(header, [](unsigned char byte) { return std::iscntrl(byte) != 0; });
}

}  // namespace

struct CurlNetwork::Session {
    // There is no matching global clean-up: an abandoned lookup may still be running when the game ends.
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }

    Handle<CURLM, curl_multi_cleanup> multi;
};

/// One request, from its setting up until its answer has been handed over.
class CurlNetwork::Transfer {
public:
    Transfer(CURLM* multi, Duration deadline, Lifetime::Watch owner, AnswerHandler onAnswer)
        : multi_(multi), deadline_(deadline), owner_(std::move(owner)), onAnswer_(std::move(onAnswer)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle must leave the multi handle before its own clean-up, which follows when the
    // members are destroyed. This also aborts a transfer that has timed out.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void addHeader(const std::string& header) {
        curl_slist* list = curl_slist_append(headers_.get(), header.c_str());
        // Only the first append yields a new head. Later ones return the same head, and resetting
        // to it would free the list still in use.
        if (!headers_) headers_.reset(list);
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void start(const std::string& url) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
        set(CURLOPT_QUICK_EXIT, 1L);  // or else giving up would wait for a lookup that hangs
#endif
        if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) fail("The request could not be made.");
    }

    void fail(std::string reason) {
        answer_ = {.failure = std::move(reason)};
    }

    void take(const CURLMsg& message) {
        // Each message is offered to every transfer, so those of other handles are passed over
        // here.
        if (message.msg != CURLMSG_DONE || message.easy_handle != easy_.get()) return;
        const CURLcode result = message.data.result;
        if (result != CURLE_OK) {
            fail(result == CURLE_WRITE_ERROR ? "The answer is too long." : curl_easy_strerror(result));
            return;
        }
        // An HTTP error such as 404 still counts as an answer, with its status and body; only a
        // failed transfer sets the failure.
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        answer_ = {.status = static_cast<int>(status), .body = std::move(received_)};
    }

    bool over(Duration now) const {
        // An answer sent after a poll at 5 s with a time-out of 10 s is given up at the first poll
        // from 15 s on.
        return answer_ || now >= deadline_;
    }

    void deliver() {
        if (!answer_) fail("The service did not answer in time.");
        if (owner_.alive()) onAnswer_(*answer_);
    }

private:
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->received_;
        // Returning fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // take() reports as too long. An answer of exactly the limit still passes.
        if (received.size() + count > kMostAnswerBytes) return 0;
        received.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    Handle<curl_slist, curl_slist_free_all> headers_;
    // Declared after the header list so that it is destroyed first, as libcurl does not copy that
    // list.
    Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    Duration deadline_;
    Lifetime::Watch owner_;
    AnswerHandler onAnswer_;
    std::string received_;
    std::optional<HttpAnswer> answer_;
};

CurlNetwork::CurlNetwork() = default;
CurlNetwork::~CurlNetwork() = default;

CurlNetwork::Transfer& CurlNetwork::add(Duration timeOut, Lifetime::Watch owner, AnswerHandler onAnswer) {
    if (!session_) session_ = std::make_unique<Session>();
    // List nodes never move, so the returned reference and the pointer given to libcurl stay valid
    // while other transfers come and go.
    return transfers_.emplace_back(session_->multi.get(), now_ + timeOut, std::move(owner),
                                   std::move(onAnswer));
}

void CurlNetwork::send(const HttpRequest& request, Lifetime::Watch owner, AnswerHandler onAnswer) {
    Transfer& transfer = add(kRequestTimeOut, std::move(owner), std::move(onAnswer));
    if (!isPrivate(request.url)) return transfer.fail("The service's address is not an HTTPS address.");
    if (!std::ranges::all_of(request.headers, isOneLine)) return transfer.fail("The request is malformed.");

    // libcurl's defaults do the rest: it checks the certificate and follows no redirect.
    if (isLoopback(request.url)) transfer.set(CURLOPT_PROXY, "");
    // Reading the system's whole bundle of certificates takes two frames; from its folder, only one is read.
    if (curl_version_info(CURLVERSION_NOW)->capath != nullptr) transfer.set(CURLOPT_CAINFO, nullptr);
    for (const std::string& header : request.headers) transfer.addHeader(header);
    if (request.body) {
        // The size must be set before the body is copied, or libcurl would measure it up to the
        // first zero byte.
        transfer.set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        transfer.set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
    transfer.start(request.url);
}

void CurlNetwork::probe(const std::string& host, int port, Lifetime::Watch owner, ProbeHandler onResult) {
    Transfer& transfer =
        add(kProbeTimeOut, std::move(owner),
            [onResult = std::move(onResult)](const HttpAnswer& answer) { onResult(!answer.failure); });
    // Stops once the connection stands, without sending a request, so only the absence of a
    // failure matters.
    transfer.set(CURLOPT_CONNECT_ONLY, 1L);
    transfer.set(CURLOPT_PROXY, "");  // reaching a proxy would prove nothing
    transfer.start("http://" + host + ':' + std::to_string(port));
}

void CurlNetwork::poll(Duration now) {
    // Set even when idle, so that the next request's deadline starts from a recent time. The idle
    // check also covers a session not yet created.
    now_ = now;
    if (idle()) return;

    int count = 0;
    curl_multi_perform(session_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi.get(), &count)) {
        for (Transfer& transfer : transfers_) transfer.take(*message);
    }

    // Set apart first, because a handler may send the next request.
    std::list<Transfer> ended;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
        // Advanced before the splice, as the spliced iterator goes on into the other list.
        const auto transfer = next++;
        if (transfer->over(now)) ended.splice(ended.end(), transfers_, transfer);
    }
    for (Transfer& transfer : ended) transfer.deliver();
}

}  // namespace kestrune
