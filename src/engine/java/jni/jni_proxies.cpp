#include "engine/java/jni/jni_proxies.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/java/jni/jni_env.h"
#include "engine/java/jni/jni_runtime_shared.h"
#include "engine/java/jni/jni_text.h"

namespace engine::java {
namespace jni {
namespace {

struct ProxyEntry {
    ProxyHandler handler;
    std::weak_ptr<JniRuntime::Shared> runtime;
};

// Which game handler a proxy's number stands for. A number is never used twice, so a proxy the
// game released can only miss, never reach another handler. Kept for the whole process: Java
// threads may call in while the process ends.
struct ProxyRegistry {
    std::mutex lock;
    std::unordered_map<jlong, std::shared_ptr<ProxyEntry>> entries;
    jlong next = 0;
};

ProxyRegistry& Registry() {
    static auto* registry = new ProxyRegistry;
    return *registry;
}

}  // namespace

void ForgetProxy(jlong id) {
    ProxyRegistry& registry = Registry();
    std::lock_guard hold(registry.lock);
    registry.entries.erase(id);
}

jobject JNICALL CallGame(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
    std::shared_ptr<ProxyEntry> entry;
    {
        ProxyRegistry& registry = Registry();
        std::lock_guard hold(registry.lock);
        if (auto it = registry.entries.find(handle); it != registry.entries.end()) entry = it->second;
    }
    std::shared_ptr<JniRuntime::Shared> shared = entry ? entry->runtime.lock() : nullptr;
    if (!shared || !shared->alive) {
        jclass refused = env->FindClass("java/lang/IllegalStateException");
        if (refused) env->ThrowNew(refused, "the game has released this listener");
        return nullptr;
    }
    // Nothing thrown in the game may unwind through the VM's frames: it goes back as a Java error.
    try {
        Args values;
        for (jsize i = 0, n = env->GetArrayLength(args); i < n; ++i) {
            jobject arg = env->GetObjectArrayElement(args, i);
            shared->Check(env, "reading the arguments");
            values.push_back(shared->FromJava(shared, env, arg));
            env->DeleteLocalRef(arg);
        }
        Value result = entry->handler(TextOf(env, method), values);
        jobject out = shared->ToJava(env, result);
        // An object's own global goes back as a local of this call, which the VM releases.
        return out && env->GetObjectRefType(out) == JNIGlobalRefType ? env->NewLocalRef(out) : out;
    } catch (const std::exception& error) {
        if (!env->ExceptionCheck()) env->ThrowNew(shared->runtimeError, error.what());
    } catch (...) {
        if (!env->ExceptionCheck()) env->ThrowNew(shared->runtimeError, "the game's listener failed");
    }
    return nullptr;
}

}  // namespace jni

using jni::EnvFor;
using jni::ForgetProxy;
using jni::LocalFrame;
using jni::ProxyEntry;
using jni::ProxyRegistry;
using jni::Registry;

ObjectRef JniRuntime::Proxy(std::string_view interfaceName, ProxyHandler handler) {
    JNIEnv* env = EnvFor(shared_->vm);
    Shared& s = *shared_;
    jclass iface = s.Class(env, interfaceName);
    LocalFrame frame(env);
    auto entry = std::make_shared<ProxyEntry>();
    entry->handler = std::move(handler);
    entry->runtime = shared_;
    jlong id = 0;
    {
        ProxyRegistry& registry = Registry();
        std::lock_guard hold(registry.lock);
        id = ++registry.next;
        registry.entries.emplace(id, std::move(entry));
    }
    try {
        const std::string doing = fmt::format("a proxy for {}", interfaceName);
        jobject invocation = env->NewObject(s.handlerClass, s.newHandler, id, NewText(env, interfaceName));
        s.Check(env, doing);
        jobject loader = env->CallObjectMethod(iface, s.getClassLoader);
        s.Check(env, doing);
        jobjectArray interfaces = env->NewObjectArray(1, s.classClass, iface);
        s.Check(env, doing);
        jobject proxy = env->CallStaticObjectMethod(s.proxyClass, s.newProxy, loader, interfaces, invocation);
        s.Check(env, doing);
        return As<ObjectRef>(s.FromJava(shared_, env, proxy, std::string(interfaceName), id));
    } catch (...) {
        ForgetProxy(id);
        throw;
    }
}

}  // namespace engine::java
