#pragma once
// The plain name of a C++ type, as the game's objects and assets are named after it.
#include <string>
#include <typeinfo>

#include "engine/scene/type_info.h"

namespace KluvUtils {

/// The registered name of T when it has one, else its C++ name without namespaces.
std::string PlainTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    if (const engine::TypeInfoBase* info = engine::TypeRegistry::Find<T>()) return info->Name();
    return PlainTypeName(typeid(T));
}

}  // namespace KluvUtils
