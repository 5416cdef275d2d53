/*
 * Carries calls between the game and the Java runtime installed at the moment. Outgoing calls
 * fetch that runtime through Need, or a non-null object through Target, and an As specialisation
 * turns the Value that comes back into a C++ type or throws JavaError for a kind it cannot take.
 * Incoming calls reach a JavaProxy through a shared Link, whose lock orders each call against
 * Detach. A runtime must be installed before JavaSide is first used.
 */
#include "engine/java/java_interop.h"

#include <fmt/format.h>

#include <atomic>
#include <cassert>
#include <mutex>

namespace engine::java {
namespace {

std::atomic<Runtime*> g_runtime{nullptr};

// The cases follow the order of the alternatives in Value, so a reordered variant needs this
// switch changed too.
const char* KindOf(const Value& value) {
    switch (value.index()) {
        case 0:
            return "null";
        case 1:
            return "boolean";
        case 2:
            return "int";
        case 3:
            return "long";
        case 4:
            return "double";
        case 5:
            return "String";
        default:
            return "object";
    }
}

[[noreturn]] void WrongKind(const Value& value, const char* wanted) {
    throw JavaError(fmt::format("expected a Java {}, got {}", wanted, KindOf(value)));
}

}  // namespace

void SetRuntime(Runtime* runtime) { g_runtime.store(runtime); }
Runtime* CurrentRuntime() { return g_runtime.load(); }

template <>
void As<void>(const Value&) {}

template <>
bool As<bool>(const Value& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    WrongKind(value, "boolean");
}

template <>
int32_t As<int32_t>(const Value& value) {
    // A long is refused even when its number would fit, so nothing is cut short silently.
    if (auto* i = std::get_if<int32_t>(&value)) return *i;
    WrongKind(value, "int");
}

template <>
int64_t As<int64_t>(const Value& value) {
    if (auto* l = std::get_if<int64_t>(&value)) return *l;
    if (auto* i = std::get_if<int32_t>(&value)) return *i;
    WrongKind(value, "long");
}

template <>
double As<double>(const Value& value) {
    if (auto* d = std::get_if<double>(&value)) return *d;
    // Above 2^53 a long may round: 9007199254740993 reads as 9007199254740992.
    if (auto* l = std::get_if<int64_t>(&value)) return static_cast<double>(*l);
    if (auto* i = std::get_if<int32_t>(&value)) return *i;
    WrongKind(value, "double");
}

template <>
std::string As<std::string>(const Value& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (std::holds_alternative<std::monostate>(value)) return {};
    WrongKind(value, "String");
}

template <>
ObjectRef As<ObjectRef>(const Value& value) {
    if (auto* o = std::get_if<ObjectRef>(&value)) return *o;
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    WrongKind(value, "object");
}

template <>
JavaObject As<JavaObject>(const Value& value) {
    return JavaObject(As<ObjectRef>(value));
}

Object& JavaObject::Target() const {
    if (!object_) throw JavaError("a method was called on a null Java object");
    return *object_;
}

Runtime& JavaClass::Need() {
    Runtime* runtime = CurrentRuntime();
    // Read afresh for every call, so a JavaClass may be made before a runtime is installed.
    if (!runtime) throw JavaError("no Java runtime is running");
    return *runtime;
}

// What the Java-side object holds instead of the proxy itself: the proxy cuts it when it goes.
struct JavaProxy::Link {
    std::mutex lock;
    JavaProxy* proxy = nullptr;
};

JavaProxy::JavaProxy(std::string interfaceName)
    : interfaceName_(std::move(interfaceName)), link_(std::make_shared<Link>()) {
    link_->proxy = this;
}

void JavaProxy::Detach() {
    std::lock_guard hold(link_->lock);  // waits for a call that is running on another thread
    link_->proxy = nullptr;
}

JavaProxy::~JavaProxy() {
    std::lock_guard hold(link_->lock);
    assert(!link_->proxy && "a proxy's own destructor must call Detach first");
    link_->proxy = nullptr;
}

ObjectRef JavaProxy::JavaSide() {
    if (!javaSide_) {
        Runtime* runtime = CurrentRuntime();
        if (!runtime) throw JavaError("no Java runtime is running");
        // The handler captures the link and a copy of the name, not `this`, because Java may keep
        // it longer than the proxy lives.
        javaSide_ = runtime->Proxy(
            interfaceName_, [link = link_, name = interfaceName_](std::string_view method, const Args& args) {
                // Held for the whole of Invoke, which is what makes Detach wait; an Invoke must
                // therefore not destroy its own proxy, as that would lock the same mutex twice.
                std::lock_guard hold(link->lock);
                if (!link->proxy) throw JavaError(name + " was called after its listener was released");
                return link->proxy->Invoke(method, args);
            });
    }
    return javaSide_;
}

JavaObject CurrentActivity() {
    return JavaClass(std::string(kPlayerClass)).GetStatic<JavaObject>("currentActivity");
}

}  // namespace engine::java
