/*
 * Finds an answer's header by name, ignoring case; the first match wins and no match gives
 * nullopt.
 */
#include "engine/net/web_transport.h"

#include <strings.h>

namespace engine {

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    return std::nullopt;
}

}  // namespace engine
