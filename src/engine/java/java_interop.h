#pragma once
// Calls into the Java side of the app: classes and objects by name, static fields, and proxies
// through which Java code calls back into the game as an implementation of one of its listener
// interfaces. The runtime behind these calls is handed to the engine at start: the Java VM on a
// phone, the desktop host on a computer, a fake in tests. Calls are synchronous and made on the
// main thread; proxies are called on whatever thread the Java side chooses, so a proxy's handler
// hands its work to the MainThreadDispatcher.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine::java {

class Object;
using ObjectRef = std::shared_ptr<Object>;

/// One value crossing over: null (monostate), a Java boolean, int, long, double, String or object.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, ObjectRef>;
using Args = std::vector<Value>;

/// What the Java side threw, or a class, method or field that does not exist, or a value of the
/// wrong kind.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The class the engine's player activity lives in; its static field "currentActivity" is the
/// running activity.
inline constexpr std::string_view kPlayerClass = "com.jumble.engine.GamePlayer";

/// An instance on the Java side.
class Object {
public:
    virtual ~Object() = default;
    virtual std::string ClassName() const = 0;
    /// Calls an instance method by name. Throws JavaError.
    virtual Value Call(std::string_view method, const Args& args) = 0;
};

/// A call from Java on a proxy: the interface's method name and its arguments.
using ProxyHandler = std::function<Value(std::string_view method, const Args& args)>;

/// The seam to whatever plays the Java side.
class Runtime {
public:
    virtual ~Runtime() = default;
    virtual Value CallStatic(std::string_view className, std::string_view method, const Args& args) = 0;
    virtual Value GetStatic(std::string_view className, std::string_view field) = 0;
    virtual ObjectRef New(std::string_view className, const Args& args) = 0;
    /// An object implementing the named Java interface; calls on it go to the handler.
    virtual ObjectRef Proxy(std::string_view interfaceName, ProxyHandler handler) = 0;
};

/// Installs the runtime the calls below reach (not owned); null removes it. Without one every call
/// throws JavaError, as a desktop build without the host would.
void SetRuntime(Runtime* runtime);
Runtime* CurrentRuntime();

/// The value as T (bool, int32_t, int64_t, double, std::string, ObjectRef; void ignores it). A Java
/// int widens to long and double, null reads as an empty text or null object. Anything else throws
/// JavaError.
template <class T>
T As(const Value& value);

template <class... A>
Args MakeArgs(A&&... args) {
    Args list;
    list.reserve(sizeof...(A));
    (list.emplace_back(Value(std::forward<A>(args))), ...);
    return list;
}

/// A Java object held by the game; empty when null.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(ObjectRef object) : object_(std::move(object)) {}

    /// Calls an instance method; T is the result type (void to ignore it).
    template <class T = void, class... A>
    T Call(std::string_view method, A&&... args) const {
        return As<T>(Target().Call(method, MakeArgs(std::forward<A>(args)...)));
    }
    const ObjectRef& Ref() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    Object& Target() const;
    ObjectRef object_;
};

/// A Java class by its dotted name.
class JavaClass {
public:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}

    template <class T = void, class... A>
    T CallStatic(std::string_view method, A&&... args) const {
        return As<T>(Need().CallStatic(name_, method, MakeArgs(std::forward<A>(args)...)));
    }
    template <class T>
    T GetStatic(std::string_view field) const {
        return As<T>(Need().GetStatic(name_, field));
    }
    template <class... A>
    JavaObject New(A&&... args) const {
        return JavaObject(Need().New(name_, MakeArgs(std::forward<A>(args)...)));
    }

private:
    static Runtime& Need();
    std::string name_;
};

/// The base of the game's listener proxies: names the Java interface and answers its methods.
/// The Java side may keep its object, and call it from its own threads, after the proxy is gone:
/// such a call then throws JavaError instead of reaching freed memory, and the proxy is not
/// destroyed while a call on it is running.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName);
    virtual ~JavaProxy();
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    /// The Java-side object to hand over (made on first use). The proxy must outlive it.
    ObjectRef JavaSide();

protected:
    /// A method the Java side called. Unknown methods throw JavaError.
    virtual Value Invoke(std::string_view method, const Args& args) = 0;
    /// Cuts the Java side off: a call running on another thread finishes first, and later calls
    /// throw. Every derived proxy calls it first in its destructor, while it is still whole; by the
    /// time this base's destructor runs, a call would find the derived part gone.
    void Detach();

private:
    struct Link;
    std::string interfaceName_;
    std::shared_ptr<Link> link_;
    ObjectRef javaSide_;
};

/// The activity the game runs in, from the player class.
JavaObject CurrentActivity();

}  // namespace engine::java
