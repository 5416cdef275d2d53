// HTTPS against a local server whose certificate comes from an authority made for the test.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "engine/net/web_client.h"

namespace engine {
namespace {

// stop() is lost on a server whose thread has not begun listening yet, and the join would hang.
void WaitUntilRunning(const httplib::Server& server) {
    for (int i = 0; i < 1000 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

void AddExtension(X509* cert, X509* issuer, int id, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, id, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

Cert MakeCert(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, bool authority) {
    Cert cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), authority ? 1 : 2);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509_set_pubkey(cert.get(), key);
    X509* signer = issuer ? issuer : cert.get();
    if (authority) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE");
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    X509_sign(cert.get(), issuerKey, EVP_sha256());
    return cert;
}

template <class Write>
void WritePem(const std::filesystem::path& file, Write write) {
    FILE* out = std::fopen(file.c_str(), "w");
    write(out);
    std::fclose(out);
}

class WebClientTlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tj-tls-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        Key caKey(EVP_EC_gen("P-256"));
        Key serverKey(EVP_EC_gen("P-256"));
        Cert ca = MakeCert("Test Authority", caKey.get(), nullptr, caKey.get(), true);
        Cert server = MakeCert("127.0.0.1", serverKey.get(), ca.get(), caKey.get(), false);
        WritePem(dir_ / "ca.pem", [&](FILE* f) { PEM_write_X509(f, ca.get()); });
        WritePem(dir_ / "server.pem", [&](FILE* f) { PEM_write_X509(f, server.get()); });
        WritePem(dir_ / "server.key", [&](FILE* f) {
            PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });

        server_ = std::make_unique<httplib::SSLServer>((dir_ / "server.pem").c_str(),
                                                       (dir_ / "server.key").c_str());
        ASSERT_TRUE(server_->is_valid());
        server_->Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content("secure hi", "text/plain");
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        WaitUntilRunning(*server_);

        plain_.Get("/to-https",
                   [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(Url()); });
        plainPort_ = plain_.bind_to_any_port("127.0.0.1");
        plainThread_ = std::thread([this] { plain_.listen_after_bind(); });
        WaitUntilRunning(plain_);
    }

    void TearDown() override {
        client_.reset();
        server_->stop();
        thread_.join();
        plain_.stop();
        plainThread_.join();
        std::filesystem::remove_all(dir_);
    }

    std::string Url() const { return fmt::format("https://127.0.0.1:{}/hello", port_); }

    WebResponse Run(WebRequest request) {
        const RequestId id = client_->Send(std::move(request));
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < until;) {
            client_->Poll();
            if (auto response = client_->Take(id)) return *response;
            client_->WaitForActivity(20);
        }
        ADD_FAILURE() << "no answer";
        return {};
    }

    std::filesystem::path dir_;
    std::unique_ptr<httplib::SSLServer> server_;
    httplib::Server plain_;
    std::thread thread_, plainThread_;
    int port_ = 0, plainPort_ = 0;
    std::atomic<int> hits_ = 0;
    std::unique_ptr<WebClient> client_ = std::make_unique<WebClient>();
};

TEST_F(WebClientTlsTest, TheServerIsTrustedOnlyWithItsAuthority) {
    WebRequest request;
    request.url = Url();
    const WebResponse untrusted = Run(request);
    EXPECT_FALSE(untrusted.ok());
    EXPECT_TRUE(untrusted.connectionFailed);
    EXPECT_EQ(hits_, 0);

    request.caFile = (dir_ / "ca.pem").string();
    const WebResponse trusted = Run(request);
    EXPECT_TRUE(trusted.ok()) << trusted.error;
    EXPECT_EQ(trusted.body, "secure hi");
}

TEST_F(WebClientTlsTest, APlainRequestIsNotRedirectedToAnotherScheme) {
    WebRequest request;
    request.url = fmt::format("http://127.0.0.1:{}/to-https", plainPort_);
    request.caFile = (dir_ / "ca.pem").string();  // so that following it would have worked
    const WebResponse response = Run(request);
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(hits_, 0);
}

}  // namespace
}  // namespace engine
