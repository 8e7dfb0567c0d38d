/*
 * Sends requests to a JSON service and turns each answer into a body and, if something went wrong,
 * a reason that can be shown. send() completes the URL, parses what comes back and lets
 * failureIn() judge it before the handler gets both. Secrets given to conceal() are blanked out of
 * the service's own messages on that way. The free functions at the end read members of a body
 * without relying on its shape.
 */
#include "shell/online/json_service.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "shell/online/web_text.h"

namespace kestrune {
namespace {

/// A native alert does not wrap its text.
constexpr std::size_t kMostMessageBytes = 160;
/// Up to here a double holds every whole number exactly.
constexpr double kLargestNumber = 1e15;

/// A discarded value if `text` is not JSON.
Json parsed(const std::string& text) {
    // The detour through a JSON string mends broken characters, so that one bad name does not spoil a list.
    const Json mended = Json::parse(serialized(text));
    return Json::parse(mended.get_ref<const std::string&>(), nullptr, /*allow_exceptions=*/false);
}

// Replaces each occurrence with three asterisks: without "ab", "xabyab" becomes "x***y***". The
// secret must not be empty, since an empty one would be found at 0 for ever; conceal() sees to
// that.
std::string without(const std::string& secret, std::string_view text) {
    std::string rest;
    for (auto at = text.find(secret); at != std::string_view::npos; at = text.find(secret)) {
        rest.append(text.substr(0, at)).append("***");
        text.remove_prefix(at + secret.size());
    }
    return rest.append(text);
}

}  // namespace

JsonService::JsonService(Network& network, std::string baseUrl)
    : network_(network), baseUrl_(std::move(baseUrl)) {
    // send() puts a slash of its own between base and path.
    if (baseUrl_.ends_with('/')) baseUrl_.pop_back();
}

void JsonService::conceal(const std::string& secret) {
    // The encoded form is kept too, because a service may quote a token as it was sent: "a|b"
    // travels in a form as "a%7Cb".
    if (!secret.empty()) secrets_.insert({secret, percentEncoded(secret)});
}

void JsonService::send(HttpRequest request, Lifetime::Watch owner, Handler handler) {
    // The handler is called before send() returns, with a null body.
    if (!isSetUp()) return handler({}, kNotSetUp);
    request.url = baseUrl_ + '/' + request.url;
    network_.send(request, std::move(owner), [this, handler = std::move(handler)](const HttpAnswer& answer) {
        const Json body = parsed(answer.body);
        handler(body, failureIn(answer, body));
    });
}

// The order decides which reason is shown: a failed transfer first, then the service's own words,
// then the status, and last an answer of the wrong shape.
Failure JsonService::failureIn(const HttpAnswer& answer, const Json& body) const {
    if (answer.failure) return answer.failure;
    const Json& error = member(body, "error");
    if (std::string message = textIn(error, "message"); !message.empty()) {
        // Blanking comes before the cut to 160 bytes. A secret cut in two would no longer be
        // found, and its first half would be shown.
        for (const std::string& secret : secrets_) message = without(secret, message);
        return presentable(message, kMostMessageBytes);
    }
    if (answer.status / 100 != 2)
        return "The service answered with status " + std::to_string(answer.status) + '.';
    // An error member without a usable message still counts as a failure, even with status 200.
    if (body.is_discarded() || !error.is_null()) return kUnreadable;
    return std::nullopt;
}

// The result refers into `object`, or to a null value that lives as long as the program, so it
// must not be used after `object` is gone.
const Json& member(const Json& object, std::string_view name) {
    static const Json nothing;
    const auto found = object.find(std::string(name));
    return found != object.end() ? *found : nothing;
}

std::string textIn(const Json& object, std::string_view name) {
    const Json& value = member(object, name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::optional<std::int64_t> numberIn(const Json& object, std::string_view name) {
    const Json& value = member(object, name);
    // The size is tested before the conversion, because a double too large for 64 bits has no
    // defined result. A fraction is cut off: 12.7 gives 12.
    if (!value.is_number() || std::abs(value.get<double>()) > kLargestNumber) return std::nullopt;
    return value.get<std::int64_t>();
}

std::string serialized(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace kestrune
