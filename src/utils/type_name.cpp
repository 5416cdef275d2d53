/*
 * Demangles a type's runtime name and strips the namespaces in front of it.
 */
#include "utils/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace KluvUtils {

std::string PlainTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments' namespaces too: keep what follows the last "::" outside brackets.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        // "game::List<game::Item>" gives "List<game::Item>": separators inside the brackets do not
        // move `start`.
        if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

}  // namespace KluvUtils
