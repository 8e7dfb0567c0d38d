/*
 * Checks the limits that the curl-based network puts on requests, by sending real ones to small
 * servers on this machine. Each test goes through answerTo(), which sends one request and polls
 * until its answer or failure arrives; the servers' records then show what really reached them.
 */
#include <gmock/gmock.h>
#include <openssl/x509.h>

#include "engine/handle.h"
#include "support/stand_in.h"

namespace kestrune {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

HttpAnswer answerTo(const HttpRequest& request) {
    // A fresh network for each request, so no connection or setting carries over between calls.
    CurlNetwork network;
    const Lifetime owner;
    std::optional<HttpAnswer> answer;
    network.send(request, owner.watch(), [&answer](const HttpAnswer& given) { answer = given; });
    EXPECT_FALSE(answer) << "not even a refusal comes before poll()";
    pollUntil(network, {}, [&answer] { return answer.has_value(); });
    return *answer;
}

/// Its certificate is in order but for being signed by nobody else.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Handle<X509, X509_free> certificate(X509_new());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject being the same name is what makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so the dates cannot be the reason for a
    // refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, because the signature covers all the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(CurlNetwork, SendsNothingInTheClearBeyondLoopback) {
    // Were the check to fail, these would still not leave the machine.
    for (const char* url : {"http://127.0.0.2/", "http://127.0.0.1@127.0.0.2/", "http://127.0.0.1.localhost/",
                            "127.0.0.1/", "ftp://127.0.0.1/", "file://localhost/dev/null", ""}) {
        EXPECT_THAT(answerTo({.url = url}).failure, Optional(HasSubstr("not an HTTPS address"))) << url;
    }
}

TEST(CurlNetwork, TrustsNoUnknownCertificate) {
    StandIn server(selfSignedServer());
    // The host matches the certificate's name, which leaves the unknown signer as the only
    // objection. The handshake fails before any request is sent.
    const HttpAnswer answer = answerTo({.url = "https://127.0.0.1:" + std::to_string(server.port())});
    EXPECT_THAT(answer.failure, Optional(HasSubstr("certificate")));
    EXPECT_THAT(server.requests("GET /"), IsEmpty());
}

TEST(CurlNetwork, FollowsNoRedirectAndSmugglesNoHeader) {
    StandIn server;
    server.reply("GET /here", {.status = 302, .location = server.url() + "/there"});
    EXPECT_EQ(answerTo({.url = server.url() + "/here"}).status, 302);
    // The line break would turn one header into two, so the request must fail before it leaves.
    // The empty record below covers this as well as the redirect.
    EXPECT_TRUE(answerTo({.url = server.url() + "/there", .headers = {"One: 1\r\nTwo: 2"}}).failure);
    EXPECT_THAT(server.requests("GET /there"), IsEmpty());
}

TEST(CurlNetwork, CapsTheSizeOfAnAnswer) {
    StandIn server;
    // The limit itself is still allowed; a single byte more turns the answer into a failure.
    server.reply("GET /", {.body = std::string(Network::kMostAnswerBytes, 'x')});
    EXPECT_EQ(answerTo({.url = server.url()}).body.size(), Network::kMostAnswerBytes);
    server.reply("GET /", {.body = std::string(Network::kMostAnswerBytes + 1, 'x')});
    EXPECT_EQ(answerTo({.url = server.url()}).failure, "The answer is too long.");
}

TEST(CurlNetwork, ReachesLoopbackWithoutAProxy) {
    StandIn server;
    server.reply("GET /", {});
    // Nothing is expected to answer at this proxy, and the empty no_proxy exempts no host, so a
    // 200 means that the proxy was passed over.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "", 1);
    EXPECT_EQ(answerTo({.url = server.url()}).status, 200);
    unsetenv("http_proxy");
}

}  // namespace
}  // namespace kestrune
