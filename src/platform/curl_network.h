#pragma once

#include <list>
#include <memory>

#include "engine/network.h"

namespace kestrune {

/// The network by way of libcurl, which is not started until the first request.
class CurlNetwork : public Network {
public:
    CurlNetwork();
    ~CurlNetwork() override;

    void send(const HttpRequest& request, Lifetime::Watch owner, AnswerHandler onAnswer) override;
    void probe(const std::string& host, int port, Lifetime::Watch owner, ProbeHandler onResult) override;
    void poll(Duration now) override;

    bool idle() const { return transfers_.empty(); }

private:
    struct Session;
    class Transfer;

    Transfer& add(Duration timeOut, Lifetime::Watch owner, AnswerHandler onAnswer);

    std::unique_ptr<Session> session_;
    std::list<Transfer> transfers_;
    Duration now_{};
};

}  // namespace kestrune
