/*
 * Turns a locale name into a lower-case language and an upper-case region, and picks the device's
 * name from the environment. Whatever cannot be read as a language becomes English without a
 * region.
 */
#include <cctype>
#include <cstdlib>

#include "engine/platform/system.h"

namespace engine {
namespace {

bool AllOf(std::string_view text, int (*test)(int)) {
    for (const char c : text)
        if (!test(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string Cased(std::string_view text, int (*change)(int)) {
    std::string out;
    for (const char c : text) out += static_cast<char>(change(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

Locale ParseLocale(std::string_view name) {
    // language[_territory][.codeset][@modifier]
    name = name.substr(0, name.find_first_of(".@"));
    // "pt_BR.UTF-8" has been cut to "pt_BR" by now and splits into "pt" and "BR".
    const size_t split = name.find_first_of("_-");
    const std::string_view language = name.substr(0, split);
    const std::string_view region =
        split == std::string_view::npos ? std::string_view() : name.substr(split + 1);
    // "C" and "POSIX" fail the length test and end here.
    if (language.size() < 2 || language.size() > 3 || !AllOf(language, isalpha)) return {"en", ""};
    Locale locale{Cased(language, tolower), ""};
    // Two letters or three digits, such as "419", make a region. Anything else, such as "Hans" in
    // "zh-Hans", leaves it empty but keeps the language.
    if ((region.size() == 2 && AllOf(region, isalpha)) || (region.size() == 3 && AllOf(region, isdigit)))
        locale.region = Cased(region, toupper);
    return locale;
}

Locale DeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return ParseLocale(value);
    return {"en", ""};
}

}  // namespace engine
