#include "engine/java/jni/jni_env.h"

namespace engine::java::jni {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;

// A thread the runtime attached is detached again when it ends; threads the VM made or that
// attached themselves are left alone.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

}  // namespace

JNIEnv* EnvFor(JavaVM* vm) {
    void* env = nullptr;
    jint status = vm->GetEnv(&env, kJniVersion);
    if (status == JNI_EDETACHED) {
        // A daemon, so a thread of the game never holds up the VM's shutdown.
        if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK)
            throw JavaError("this thread cannot be attached to the Java VM");
        t_attached.vm = vm;
    } else if (status != JNI_OK) {
        throw JavaError("the Java VM does not offer the JNI version the engine needs");
    }
    return static_cast<JNIEnv*>(env);
}

}  // namespace engine::java::jni
