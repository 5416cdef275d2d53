/*
 * Each held Java object is one global reference plus shared runtime state; its calls fetch the
 * thread's JNIEnv, open a local frame and go to the shared dispatcher by the object's runtime
 * class.
 */
#include "engine/java/jni/jni_object.h"

#include "engine/java/jni/jni_env.h"
#include "engine/java/jni/jni_proxies.h"
#include "engine/java/jni/jni_runtime_shared.h"

namespace engine::java {
namespace jni {

JniObject::~JniObject() {
    if (proxyId_) ForgetProxy(proxyId_);
    try {
        EnvFor(shared_->vm)->DeleteGlobalRef(global_);
    } catch (const JavaError&) {
        // No VM to hand it back to.
    }
}

std::string JniObject::ClassName() const {
    // A name given at construction is kept; otherwise the first caller looks it up, and other
    // threads wait here until it is stored.
    std::call_once(named_, [this] {
        if (!className_.empty()) return;
        JNIEnv* env = EnvFor(shared_->vm);
        LocalFrame frame(env);
        className_ = shared_->ClassName(env, env->GetObjectClass(global_));
    });
    return className_;
}

Value JniObject::Call(std::string_view method, const Args& args) {
    JNIEnv* env = EnvFor(shared_->vm);
    LocalFrame frame(env);
    jclass owner = env->GetObjectClass(global_);
    return shared_->Invoke(shared_, owner, global_, ClassName(), method, args);
}

}  // namespace jni

jobject JniRuntime::Handle(const ObjectRef& object) {
    auto* held = dynamic_cast<jni::JniObject*>(object.get());
    return held ? held->Global() : nullptr;
}

}  // namespace engine::java
