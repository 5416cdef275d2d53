#pragma once
// The game's proxies: which game handler each proxy's number stands for, and the native method
// through which Java threads call them.
#include <jni.h>

namespace engine::java::jni {

/// Lets the proxy numbered `id` go: a later call through it is refused.
void ForgetProxy(jlong id);

/// The native side of NativeInvocationHandler.call: a Java thread calling one of the game's proxies.
jobject JNICALL CallGame(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args);

}  // namespace engine::java::jni
