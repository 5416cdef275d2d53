/*
 * Encrypts and decrypts whole strings with OpenSSL's AES in ECB mode. Both public methods go
 * through Run, which differs between them only in a direction flag and a length check. Each call
 * makes its own cipher context, so no state is kept between calls.
 */
#include "engine/net/aes_ecb.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

constexpr size_t kBlock = 16;

// Null for any other length, which Run reports before it creates a context.
const EVP_CIPHER* CipherForKey(size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            return nullptr;
    }
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::optional<std::string> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

// One pass over the whole input; the context is freed on every way out.
std::optional<std::string> Run(bool encrypt, std::string_view input, std::string_view key,
                               std::string* error) {
    const EVP_CIPHER* cipher = CipherForKey(key.size());
    if (!cipher) return Fail(error, "an AES key is 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    // Only decryption needs this check: when encrypting, the fill brings any length, even zero, up
    // to whole blocks.
    if (!encrypt && (input.empty() || input.size() % kBlock != 0))
        return Fail(error, "the cipher text is not whole 16-byte blocks (" + std::to_string(input.size()) +
                               " bytes)");
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return Fail(error, "no memory for the cipher");
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    // The null before the direction flag is the initialisation vector, which ECB does not use.
    // Fill is left at OpenSSL's default, which is on.
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return Fail(error, "the cipher did not start");
    // Room for the fill: 16 plain bytes become 32, since a full last block gains another whole
    // block.
    std::string output(input.size() + kBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return Fail(error, "the cipher failed");
    int last = 0;
    // This must write after the bytes of the update. When decrypting, OpenSSL holds back the last
    // block until now, when its fill can be checked and removed.
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return Fail(error, "the fill of the last block is wrong: a damaged text or the wrong key");
    // Cuts the spare room: 32 cipher bytes holding 20 plain ones give 16 from the update and 4
    // from the final step.
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace

std::optional<std::string> AesEcb::Encrypt(std::string_view plain, std::string_view key, std::string* error) {
    return Run(true, plain, key, error);
}

std::optional<std::string> AesEcb::Decrypt(std::string_view cipher, std::string_view key,
                                           std::string* error) {
    return Run(false, cipher, key, error);
}

}  // namespace engine
