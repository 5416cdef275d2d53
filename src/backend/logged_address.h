#pragma once
// An address as the log may show it: up to its query, which may carry tokens.
#include <string>
#include <string_view>

inline std::string LoggedAddress(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}
