#pragma once
// The Java side played by a real Java VM through JNI. Calls find their method by reflection: the
// class's public methods (or constructors) with the given name and number of arguments whose
// parameter types accept the values given, the closest match winning, so overloads resolve as they
// would for a Java caller passing those values. Every call runs in a local frame of its own, a
// thread the VM does not know yet is attached as a daemon and detached when it ends, and a Java
// exception comes back as JavaError carrying its text.
//
// Proxies are java.lang.reflect.Proxy instances whose invocation handler is the engine's own
// com.jumble.engine.NativeInvocationHandler: it calls back into the game on the Java thread that
// called the proxy. A proxy the game has released answers with an IllegalStateException, so a Java
// object that kept it cannot reach freed memory.
#include <jni.h>

#include <memory>
#include <string_view>

#include "engine/java/java_interop.h"

namespace engine::java {

class JniRuntime final : public Runtime {
public:
    /// The engine's invocation handler; its class must be on the VM's class path.
    static constexpr std::string_view kHandlerClass = "com.jumble.engine.NativeInvocationHandler";

    /// Binds to a running VM, which must outlive this runtime and the objects it hands out. Throws
    /// JavaError when the engine's handler class cannot be loaded.
    explicit JniRuntime(JavaVM* vm);
    ~JniRuntime() override;
    JniRuntime(const JniRuntime&) = delete;
    JniRuntime& operator=(const JniRuntime&) = delete;

    Value CallStatic(std::string_view className, std::string_view method, const Args& args) override;
    Value GetStatic(std::string_view className, std::string_view field) override;
    ObjectRef New(std::string_view className, const Args& args) override;
    ObjectRef Proxy(std::string_view interfaceName, ProxyHandler handler) override;

    /// The JNI handle of an object this runtime handed out (a global reference it owns), or null
    /// for an object that came from elsewhere.
    static jobject Handle(const ObjectRef& object);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine::java
