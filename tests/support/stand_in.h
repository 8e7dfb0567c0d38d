#pragma once

#include <httplib.h>

#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "platform/curl_network.h"

namespace kestrune {

/// A web server on loopback that gives the replies it is told to, and notes what it is asked.
class StandIn {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;
        /// Sent only after breakSilence().
        bool withheld = false;
    };

    explicit StandIn(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)), port_(server_->bind_to_any_port("127.0.0.1")) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = note(request);
            if (reply.withheld) silenceBroken_.wait();
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
            if (!reply.location.empty()) response.set_header("Location", reply.location);
        };
        server_->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    ~StandIn() {
        breakSilence();
        server_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// `route` is as in "GET /me". A route without a reply gets status 404.
    void reply(const std::string& route, Reply reply) {
        const std::lock_guard lock(mutex_);
        replies_[route] = std::move(reply);
    }

    std::vector<httplib::Request> requests(const std::string& route) {
        const std::lock_guard lock(mutex_);
        return requests_[route];
    }

    void breakSilence() {
        if (silence_) std::exchange(silence_, std::nullopt)->set_value();
    }

private:
    Reply note(const httplib::Request& request) {
        const std::lock_guard lock(mutex_);
        const std::string route = request.method + ' ' + request.path;
        requests_[route].push_back(request);
        return replies_.contains(route) ? replies_[route] : Reply{.status = 404};
    }

    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, std::vector<httplib::Request>> requests_;
    std::optional<std::promise<void>> silence_{std::in_place};
    std::shared_future<void> silenceBroken_ = silence_->get_future();
    std::thread thread_;
};

/// Lets the network work until `done`, while game time stands at `now`: however slow the machine is, nothing
/// times out. The limit only turns a hang into a failure.
inline void pollUntil(CurlNetwork& network, Duration now, const std::function<bool()>& done) {
    for (int polls = 0; !done(); ++polls) {
        if (polls == 60'000) throw std::runtime_error("the network hangs");
        network.poll(now);
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace kestrune
