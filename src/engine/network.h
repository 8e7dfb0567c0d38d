#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/lifetime.h"

namespace kestrune {

struct HttpRequest {
    /// HTTPS, or plain HTTP to this very machine. Any other fails.
    std::string url;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
};

struct HttpAnswer {
    /// Why there is no answer, in words for the player. Never quotes the request.
    std::optional<std::string> failure;
    /// A redirect is an answer like any other, and is not followed.
    int status = 0;
    std::string body;
};

/// The way to other machines. No call waits for them.
///
/// Each handler is called once, from poll(), unless its owner has ended by then. The time-outs count game
/// time, so none runs out while an alert or a minimised window keeps the game from looking for the answer.
class Network {
public:
    static constexpr Duration kRequestTimeOut = 15s;
    static constexpr Duration kProbeTimeOut = 5s;
    /// A longer body is a failure.
    static constexpr std::size_t kMostAnswerBytes = 1 << 20;

    using AnswerHandler = std::function<void(const HttpAnswer&)>;
    using ProbeHandler = std::function<void(bool connected)>;

    virtual ~Network() = default;
    virtual void send(const HttpRequest& request, Lifetime::Watch owner, AnswerHandler onAnswer) = 0;
    /// Tries to open a TCP connection, and closes it unused.
    virtual void probe(const std::string& host, int port, Lifetime::Watch owner, ProbeHandler onResult) = 0;
    /// Carries on with whatever is under way, and calls the handlers of what has ended.
    virtual void poll(Duration now) = 0;
};

}  // namespace kestrune
