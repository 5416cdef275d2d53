#pragma once
// MD5, which is no protection against anyone who wants to forge; it serves only where a server
// we do not control checks it.
#include <string>
#include <string_view>

namespace engine {

/// The MD5 of the bytes as 32 lower-case hexadecimal digits, in digest order.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
