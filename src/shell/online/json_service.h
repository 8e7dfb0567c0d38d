#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string_view>

#include "engine/network.h"

namespace kestrune {

using Json = nlohmann::json;

/// Why a request came to nothing, in words fit for an alert. Empty if it succeeded.
using Failure = std::optional<std::string>;
using OutcomeHandler = std::function<void(const Failure&)>;

constexpr const char* kNotSetUp = "This online service is not set up in this build of the game.";
constexpr const char* kUnreadable = "The service's answer could not be understood.";

/// A web service that answers in JSON, and reports trouble as {"error": {"message": "..."}}.
class JsonService {
public:
    /// `body` is whatever the service has sent, even with a failure: trust nothing about its shape.
    using Handler = std::function<void(const Json& body, const Failure& failure)>;

    /// With an empty `baseUrl` every request fails at once.
    JsonService(Network& network, std::string baseUrl);

    bool isSetUp() const { return !baseUrl_.empty(); }
    /// Blanks `secret` out of every failure from now on. Services do quote the tokens that they refuse.
    void conceal(const std::string& secret);
    /// The request's URL is relative to the base. `owner` must not outlive this object.
    void send(HttpRequest request, Lifetime::Watch owner, Handler handler);

private:
    Failure failureIn(const HttpAnswer& answer, const Json& body) const;

    Network& network_;
    std::string baseUrl_;
    std::set<std::string> secrets_;
};

// These find nothing, rather than throw, when the value is no object or the member is of another type.
const Json& member(const Json& object, std::string_view name);
/// Empty if there is none.
std::string textIn(const Json& object, std::string_view name);
std::optional<std::int64_t> numberIn(const Json& object, std::string_view name);

/// Bytes that are not UTF-8 become replacement characters.
std::string serialized(const Json& value);

}  // namespace kestrune
