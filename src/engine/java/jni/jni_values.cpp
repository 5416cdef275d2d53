// The values that cross: the game's values as JNI parameters and Java references, and Java
// references back as values.
#include <utility>

#include "engine/java/jni/jni_object.h"
#include "engine/java/jni/jni_runtime_shared.h"
#include "engine/java/jni/jni_text.h"

namespace engine::java {

using jni::Kind;
using jni::TypeOf;

// Fills the one union member that the parameter's kind selects; JNI reads the argument by the
// method's signature, so a value stored in another member would be misread.
jvalue JniRuntime::Shared::ToParam(JNIEnv* env, const TypeOf& param, const Value& value) {
    jvalue out{};
    switch (param.kind) {
        case Kind::Boolean:
            out.z = As<bool>(value) ? JNI_TRUE : JNI_FALSE;
            break;
        case Kind::Byte:
            // The cast keeps the low eight bits: 100 stays 100, while 200 would arrive as -56.
            out.b = static_cast<jbyte>(As<int32_t>(value));
            break;
        case Kind::Char:
            out.c = static_cast<jchar>(As<int32_t>(value));
            break;
        case Kind::Short:
            out.s = static_cast<jshort>(As<int32_t>(value));
            break;
        case Kind::Int:
            out.i = As<int32_t>(value);
            break;
        case Kind::Long:
            out.j = As<int64_t>(value);
            break;
        case Kind::Float:
            out.f = static_cast<jfloat>(As<double>(value));
            break;
        case Kind::Double:
            out.d = As<double>(value);
            break;
        case Kind::Void:
        case Kind::Reference:
            // The result may be a new local reference or an object's own global, so the caller
            // must not delete it blindly.
            out.l = ToJava(env, value);
            break;
    }
    return out;
}

jobject JniRuntime::Shared::ToJava(JNIEnv* env, const Value& value) {
    jobject out = nullptr;
    // The cases follow the order of Value's alternatives: empty, bool, int32_t, int64_t, double,
    // text, object. Reordering them there means renumbering here, or std::get throws.
    switch (value.index()) {
        case 0:
            return nullptr;
        case 1:
            out = env->CallStaticObjectMethod(booleanClass, booleanOf,
                                              std::get<bool>(value) ? JNI_TRUE : JNI_FALSE);
            break;
        case 2:
            out = env->CallStaticObjectMethod(integerClass, integerOf, jint{std::get<int32_t>(value)});
            break;
        case 3:
            out = env->CallStaticObjectMethod(longClass, longOf, jlong{std::get<int64_t>(value)});
            break;
        case 4:
            out = env->CallStaticObjectMethod(doubleClass, doubleOf, std::get<double>(value));
            break;
        case 5:
            return NewText(env, std::get<std::string>(value));
        default: {
            const ObjectRef& object = std::get<ObjectRef>(value);
            // An empty object reference crosses as Java null, just as the empty value does.
            if (!object) return nullptr;
            jobject handle = Handle(object);
            if (!handle)
                throw JavaError("an object that did not come from this Java VM cannot be passed to it");
            // No new reference is made: the handle stays owned by the JniObject and is valid only
            // while that object lives.
            return handle;
        }
    }
    // Reached only by the boxing cases; the others have returned by now.
    Check(env, "boxing a value");
    return out;
}

Value JniRuntime::Shared::FromJava(const std::shared_ptr<Shared>& self, JNIEnv* env, jobject object,
                                   std::string className, jlong proxyId) {
    if (!object) return {};
    // A nonzero number marks a proxy, which skips unboxing and is held as an object, so its number
    // reaches the JniObject whose destructor forgets it.
    if (!proxyId) {
        Value result;
        bool unwrapped = true;
        // Unboxing loses the exact Java type: a Short 7 comes back as int32_t 7 and would return
        // to Java as an Integer. A Character matches none of these tests and stays a held object.
        if (env->IsInstanceOf(object, stringClass))
            result = TextOf(env, static_cast<jstring>(object));
        else if (env->IsInstanceOf(object, booleanClass))
            result = env->CallBooleanMethod(object, booleanValue) != JNI_FALSE;
        else if (env->IsInstanceOf(object, integerClass) || env->IsInstanceOf(object, shortClass) ||
                 env->IsInstanceOf(object, byteClass))
            result = int32_t{env->CallIntMethod(object, intValue)};
        else if (env->IsInstanceOf(object, longClass))
            result = int64_t{env->CallLongMethod(object, longValue)};
        else if (env->IsInstanceOf(object, doubleClass) || env->IsInstanceOf(object, floatClass))
            result = double{env->CallDoubleMethod(object, doubleValue)};
        else
            unwrapped = false;
        if (unwrapped) {
            // An unboxing call that threw leaves a meaningless result, so the exception is raised
            // before it can be returned.
            Check(env, "unboxing a value");
            return result;
        }
    }
    // The global reference outlives the caller's local frame, and the JniObject deletes it on
    // destruction. An empty className is filled in when first asked for.
    return ObjectRef(
        std::make_shared<jni::JniObject>(self, env->NewGlobalRef(object), std::move(className), proxyId));
}

}  // namespace engine::java
