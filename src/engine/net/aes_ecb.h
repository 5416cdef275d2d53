#pragma once
// AES over whole 16-byte blocks in ECB mode with PKCS#7 fill. The key's length picks the variant:
// 16, 24 or 32 bytes for AES-128, -192 or -256. ECB leaks repeated blocks; it is here only because
// the servers we talk to speak it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AesEcb {
public:
    /// The cipher bytes of `plain` (never empty: the fill adds up to one block). Null, with the
    /// reason in `error`, when the key has another length.
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key,
                                              std::string* error = nullptr);
    /// The plain bytes. Null, with the reason, for a key of another length, a cipher text that is
    /// not whole blocks, or a fill that does not check out (the usual sign of a wrong key).
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key,
                                              std::string* error = nullptr);
};

}  // namespace engine
