#include "standins/desktop_host/host_object.h"

namespace standins {

engine::java::Value HostObject::Call(std::string_view method, const engine::java::Args& args) {
    auto found = methods_.find(method);
    if (found == methods_.end())
        throw engine::java::JavaError(className_ + " has no method " + std::string(method));
    return found->second(args);
}

}  // namespace standins
