#pragma once
// The calling thread's JNI environment, and the local frame every crossing runs in.
#include <jni.h>

#include "engine/java/java_interop.h"

namespace engine::java::jni {

/// The environment of the calling thread. A thread the VM does not know yet is attached as a daemon
/// and detached again when it ends; throws JavaError when it cannot be.
JNIEnv* EnvFor(JavaVM* vm);

// Every call's local references go when the call returns.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity = 16) : env_(env) {
        if (env_->PushLocalFrame(capacity) != 0) {
            env_->ExceptionClear();
            throw JavaError("the Java VM is out of local references");
        }
    }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

}  // namespace engine::java::jni
