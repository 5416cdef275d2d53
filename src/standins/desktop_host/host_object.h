#pragma once
// The Java-side objects the desktop host hands out: a class name and a table of methods, and the
// objects that stand for the game's listener proxies.
#include <functional>
#include <map>
#include <string>

#include "engine/java/java_interop.h"

namespace standins {

class HostObject final : public engine::java::Object {
public:
    using Method = std::function<engine::java::Value(const engine::java::Args&)>;

    explicit HostObject(std::string className) : className_(std::move(className)) {}

    HostObject& On(std::string method, Method body) {
        methods_[std::move(method)] = std::move(body);
        return *this;
    }

    std::string ClassName() const override { return className_; }
    engine::java::Value Call(std::string_view method, const engine::java::Args& args) override;

private:
    std::string className_;
    std::map<std::string, Method, std::less<>> methods_;
};

/// A listener as the native side sees it: calls go to the game's handler, on whichever thread
/// makes them.
class HostProxyObject final : public engine::java::Object {
public:
    HostProxyObject(std::string interfaceName, engine::java::ProxyHandler handler)
        : interfaceName_(std::move(interfaceName)), handler_(std::move(handler)) {}

    std::string ClassName() const override { return interfaceName_; }
    engine::java::Value Call(std::string_view method, const engine::java::Args& args) override {
        return handler_(method, args);
    }

private:
    std::string interfaceName_;
    engine::java::ProxyHandler handler_;
};

/// The argument at `index` as T, or JavaError naming the method when it is missing or of another
/// kind.
template <class T>
T Arg(std::string_view method, const engine::java::Args& args, size_t index) {
    if (index >= args.size())
        throw engine::java::JavaError(std::string(method) + " is missing argument " +
                                      std::to_string(index + 1));
    return engine::java::As<T>(args[index]);
}

}  // namespace standins
