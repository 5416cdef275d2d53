#pragma once
// Base64 in the standard alphabet with "=" fill, and the URL-safe form ("-" and "_", no fill)
// that can stand in a query without escaping.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Strict: the standard alphabet only, a length that is a multiple of 4 and fill only at the
    /// end. Anything else gives null with the reason (the URL-safe alphabet is refused too).
    static std::optional<std::string> Decode(std::string_view text, std::string* error = nullptr);

    /// Standard text to URL-safe: the trailing "=" dropped, "+" to "-", "/" to "_".
    static std::string ToUrlSafe(std::string_view standard);
    /// URL-safe text back to standard text (not to bytes): "-" to "+", "_" to "/", and "=" added up
    /// to a multiple of 4.
    static std::string FromUrlSafe(std::string_view urlSafe);
};

}  // namespace engine
