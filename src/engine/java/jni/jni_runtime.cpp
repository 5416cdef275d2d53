/*
 * Entry points from the game into Java: each gets a JNIEnv for the calling thread, resolves the
 * class by name and then works through the state in Shared. Static calls and constructors go to
 * the common Invoke, while static fields are read here by reflection. Objects handed out co-own
 * Shared, so it can outlive the runtime, and the alive flag tells proxy calls that the runtime has
 * ended.
 */
#include "engine/java/jni/jni_runtime.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/java/jni/jni_env.h"
#include "engine/java/jni/jni_runtime_shared.h"
#include "engine/java/jni/jni_text.h"

// The runtime's own calls. Its parts are spread by job: the lookups (jni_lookup.cpp), the values
// that cross (jni_values.cpp), the choice and call of a method (jni_dispatch.cpp), the objects it
// hands out (jni_object.cpp) and the proxies (jni_proxies.cpp).

namespace engine::java {

using jni::EnvFor;
using jni::Kind;
using jni::kStaticModifier;
using jni::LocalFrame;
using jni::TypeOf;

JniRuntime::JniRuntime(JavaVM* vm) : shared_(std::make_shared<Shared>()) {
    if (!vm) throw JavaError("no Java VM was given");
    shared_->vm = vm;
    shared_->Start(EnvFor(vm));
}

JniRuntime::~JniRuntime() {
    // Proxies still held by Java code stop reaching the game with the runtime.
    shared_->alive = false;
}

Value JniRuntime::CallStatic(std::string_view className, std::string_view method, const Args& args) {
    JNIEnv* env = EnvFor(shared_->vm);
    return shared_->Invoke(shared_, shared_->Class(env, className), nullptr, std::string(className), method,
                           args);
}

ObjectRef JniRuntime::New(std::string_view className, const Args& args) {
    JNIEnv* env = EnvFor(shared_->vm);
    // "<init>" is the name under which Callables lists constructors, so creation shares the
    // overload choice of ordinary calls.
    return As<ObjectRef>(shared_->Invoke(shared_, shared_->Class(env, className), nullptr,
                                         std::string(className), "<init>", args));
}

Value JniRuntime::GetStatic(std::string_view className, std::string_view field) {
    JNIEnv* env = EnvFor(shared_->vm);
    Shared& s = *shared_;
    jclass owner = s.Class(env, className);
    LocalFrame frame(env);
    const std::string doing = fmt::format("{}.{}", className, field);
    jobject reflected = env->CallObjectMethod(owner, s.getField, NewText(env, field));
    // A pending Java exception must be cleared before the next JNI call, so each step is checked
    // before its result is used.
    s.Check(env, doing);
    jint modifiers = env->CallIntMethod(reflected, s.fieldModifiers);
    s.Check(env, doing);
    // A public static final field has modifiers 0x0019, which leaves 0x0008 here; a plain public
    // one, 0x0001, leaves 0. The static getters below are only valid for a static field's ID.
    if ((modifiers & kStaticModifier) == 0) throw JavaError(fmt::format("{} is not a static field", doing));
    jobject typeObject = env->CallObjectMethod(reflected, s.fieldType);
    s.Check(env, doing);
    TypeOf type = s.Type(env, typeObject);
    // Type gives a reference type's class as a global reference. Only the kind matters here, so it
    // is released at once; otherwise each read of an object field would leave one behind.
    if (type.type) env->DeleteGlobalRef(type.type);
    jfieldID id = env->FromReflectedField(reflected);
    Value result;
    // Narrow kinds widen to what Value can hold: byte, char and short become int32_t, so the char
    // 'A' reads as 65, and float becomes double.
    switch (type.kind) {
        case Kind::Boolean:
            result = env->GetStaticBooleanField(owner, id) != JNI_FALSE;
            break;
        case Kind::Byte:
            result = int32_t{env->GetStaticByteField(owner, id)};
            break;
        case Kind::Char:
            result = int32_t{env->GetStaticCharField(owner, id)};
            break;
        case Kind::Short:
            result = int32_t{env->GetStaticShortField(owner, id)};
            break;
        case Kind::Int:
            result = int32_t{env->GetStaticIntField(owner, id)};
            break;
        case Kind::Long:
            result = int64_t{env->GetStaticLongField(owner, id)};
            break;
        case Kind::Float:
            result = double{env->GetStaticFloatField(owner, id)};
            break;
        case Kind::Double:
            result = double{env->GetStaticDoubleField(owner, id)};
            break;
        case Kind::Void:
            break;
        case Kind::Reference: {
            jobject value = env->GetStaticObjectField(owner, id);
            s.Check(env, doing);
            // Converted before the frame closes, since value is a local reference that dies with
            // it.
            return s.FromJava(shared_, env, value);
        }
    }
    s.Check(env, doing);
    return result;
}

}  // namespace engine::java
