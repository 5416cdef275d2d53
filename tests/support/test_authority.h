/*
 * Two fresh P-256 key pairs are made, one certificate is signed with its own key, and that one
 * then signs the server's. MakeCert builds both, and a null issuer selects the self-signed form.
 * The authority's private key stays in memory and is gone when the call returns, so nothing else
 * can be signed by the same authority later. A client under test trusts caFile, while the server
 * loads certFile and keyFile.
 */
#pragma once
// A certificate authority made for a test, and a server certificate for 127.0.0.1 signed by it,
// written as PEM files into a folder.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace test_support {

struct TestAuthorityFiles {
    std::filesystem::path caFile, certFile, keyFile;
};

namespace detail {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

// The context tells OpenSSL which certificates are subject and issuer while it parses the value
// text. X509_add_ext stores a copy, so the local extension is still ours to free.
inline void AddExtension(X509* cert, X509* issuer, int id, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, id, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// With a null issuer, issuerKey must be the private half of key, or the self-signature will not
// verify.
inline Cert MakeCert(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
                     bool authority) {
    Cert cert(X509_new());
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    // Serial numbers must differ among certificates of one issuer, and both of these name the
    // authority as issuer.
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), authority ? 1 : 2);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // Has to follow the CN entry: for the authority, its own subject name is copied here and would
    // otherwise still be empty.
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509_set_pubkey(cert.get(), key);
    X509* signer = issuer ? issuer : cert.get();
    if (authority) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE");
        // Clients that connect by address match it against an IP entry here, not against the
        // common name.
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    // Signing comes last because the signature covers all the fields set above; a later change
    // would invalidate it.
    X509_sign(cert.get(), issuerKey, EVP_sha256());
    return cert;
}

template <class Write>
void WritePem(const std::filesystem::path& file, Write write) {
    FILE* out = std::fopen(file.c_str(), "w");
    write(out);
    std::fclose(out);
}

}  // namespace detail

/// Writes ca.pem, server.pem and server.key into `dir`.
inline TestAuthorityFiles MakeTestAuthority(const std::filesystem::path& dir) {
    using namespace detail;
    Key caKey(EVP_EC_gen("P-256"));
    Key serverKey(EVP_EC_gen("P-256"));
    Cert ca = MakeCert("Test Authority", caKey.get(), nullptr, caKey.get(), true);
    Cert server = MakeCert("127.0.0.1", serverKey.get(), ca.get(), caKey.get(), false);
    TestAuthorityFiles files{dir / "ca.pem", dir / "server.pem", dir / "server.key"};
    WritePem(files.caFile, [&](FILE* f) { PEM_write_X509(f, ca.get()); });
    WritePem(files.certFile, [&](FILE* f) { PEM_write_X509(f, server.get()); });
    WritePem(files.keyFile, [&](FILE* f) {
        // With no cipher and no password callback the key is written unencrypted, so a server can
        // load it without a passphrase.
        PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return files;
}

}  // namespace test_support
