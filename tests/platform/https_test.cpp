/*
 * Checks HTTPS against a local TLS server, in both directions: the client verifies the server, and
 * the server demands a certificate from the client. A fresh self-signed certificate is made with
 * the openssl tool before each test and removed after it, and the same file serves as server
 * identity, trust anchor and client identity.
 */
#include <filesystem>

#include "tests/support/client.h"
#include "tests/support/process.h"
#include "tests/support/running_server.h"

namespace tandrel {
namespace {

/// A self-signed certificate for "localhost" and its key, in one file.
class Https : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test body be skipped, so it does not run without a
        // certificate.
        ASSERT_EQ(Process("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc "
                          "-subj /CN=localhost -keyout " +
                          pem + " -out " + pem + " 2>/dev/null")
                      .wait(),
                  0);
    }
    void TearDown() override { std::filesystem::remove(pem); }

    static void greet(const httplib::Request&, httplib::Response& response) {
        response.body = "secure";
    }

    // The process number keeps test processes that run at the same time from overwriting each
    // other's file.
    const std::string pem = testing::TempDir() + "tandrel-" + std::to_string(getpid()) + ".pem";
};

TEST_F(Https, VerifiesTheCertificateAndTheHostName) {
    httplib::SSLServer server(pem.c_str(), pem.c_str());
    const RunningServer running(server.Get("/", greet));
    const Client trusting{make_http_client(pem)};
    EXPECT_EQ(trusting.get("https://localhost:" + running.port()), "secure");
    // The same server and the same trusted certificate, but that was issued for "localhost", so
    // the name check must fail.
    EXPECT_EQ(trusting.get("https://127.0.0.1:" + running.port()), "failed");
    // A default client does not know the self-signed certificate and refuses it even under the
    // right name.
    EXPECT_EQ(Client().get("https://localhost:" + running.port()), "failed");
}

TEST_F(Https, PresentsTheClientCertificate) {
    httplib::SSLServer server(pem.c_str(), pem.c_str(), /*trusted clients*/ pem.c_str());
    const RunningServer running(server.Get("/", greet));
    const Client client{make_http_client(pem)};
    EXPECT_EQ(client.get("https://localhost:" + running.port()), "failed");
    // One path is enough because the file holds both the certificate and its key. The same client
    // then succeeds, so the refused attempt has no lasting effect.
    EXPECT_TRUE(client.call("SetClientCertificate", {Text::from_utf8(pem)}));
    EXPECT_EQ(client.get("https://localhost:" + running.port()), "secure");
}

}  // namespace
}  // namespace tandrel
