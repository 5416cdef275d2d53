#pragma once
// What the parts of the JNI runtime share: the kinds of values that cross, the methods found by
// reflection, and the VM's classes and members, looked up once.
#include <jni.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/java_interop.h"
#include "engine/java/jni/jni_runtime.h"

namespace engine::java {
namespace jni {

inline constexpr jint kStaticModifier = 0x0008;  // java.lang.reflect.Modifier.STATIC

// What a parameter, result or field is, as far as the crossing cares.
enum class Kind { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Reference };

struct TypeOf {
    Kind kind = Kind::Reference;
    jclass type = nullptr;  // global; only for references
};

struct Callable {
    jmethodID id = nullptr;
    std::vector<TypeOf> params;
    Kind result = Kind::Void;
};

}  // namespace jni

// The VM and the classes and members the crossing needs, looked up once.
struct JniRuntime::Shared {
    JavaVM* vm = nullptr;
    std::atomic<bool> alive{true};

    jobject loader = nullptr;
    jclass classClass = nullptr, stringClass = nullptr, objectClass = nullptr, booleanClass = nullptr,
           integerClass = nullptr, longClass = nullptr, doubleClass = nullptr, numberClass = nullptr,
           shortClass = nullptr, byteClass = nullptr, floatClass = nullptr, proxyClass = nullptr,
           handlerClass = nullptr, methodClass = nullptr, constructorClass = nullptr, fieldClass = nullptr,
           runtimeError = nullptr;
    jmethodID forName = nullptr, getMethods = nullptr, getConstructors = nullptr, getField = nullptr,
              getName = nullptr, isPrimitive = nullptr, getClassLoader = nullptr, methodName = nullptr,
              methodParams = nullptr, methodResult = nullptr, methodModifiers = nullptr,
              constructorParams = nullptr, fieldType = nullptr, fieldModifiers = nullptr, toString = nullptr,
              booleanOf = nullptr, booleanValue = nullptr, integerOf = nullptr, longOf = nullptr,
              doubleOf = nullptr, intValue = nullptr, longValue = nullptr, doubleValue = nullptr,
              newProxy = nullptr, newHandler = nullptr;

    std::mutex lock;
    std::map<std::string, jclass, std::less<>> classes;
    std::map<std::string, std::vector<jni::Callable>, std::less<>> callables;
    std::vector<jobject> globals;  // every global the caches above hold

    // The lifetime, the errors and the lookups: jni_lookup.cpp.
    ~Shared();
    void Start(JNIEnv* env);
    jobject Keep(JNIEnv* env, jobject local);
    // Turns a pending Java exception into JavaError with its text, and clears it.
    void Check(JNIEnv* env, std::string_view doing) const;
    jclass System(JNIEnv* env, const char* name);
    jmethodID Method(JNIEnv* env, jclass owner, const char* name, const char* signature,
                     bool isStatic = false);
    // A class by its dotted name, through the loader of the game's Java classes, so classes of the
    // app are found from any thread.
    jclass Class(JNIEnv* env, std::string_view name);
    std::string ClassName(JNIEnv* env, jclass type);
    jni::TypeOf Type(JNIEnv* env, jobject type);
    // The public methods of a class with a name (constructors for "<init>"), static or not.
    const std::vector<jni::Callable>& Callables(JNIEnv* env, jclass owner, const std::string& ownerName,
                                                std::string_view name, bool isStatic);

    // The values that cross: jni_values.cpp.
    jvalue ToParam(JNIEnv* env, const jni::TypeOf& param, const Value& value);
    // A value as a Java reference (a local one, or the object's own global): primitives boxed.
    jobject ToJava(JNIEnv* env, const Value& value);
    // A Java reference as a value: texts and boxed primitives unwrap, other objects are held.
    Value FromJava(const std::shared_ptr<Shared>& self, JNIEnv* env, jobject object,
                   std::string className = {}, jlong proxyId = 0);

    // The choice of an overload and the call: jni_dispatch.cpp.
    // How well a value fits a parameter: below zero it does not, higher is closer.
    int Fit(JNIEnv* env, const jni::TypeOf& param, const Value& value) const;
    const jni::Callable& Choose(JNIEnv* env, const std::vector<jni::Callable>& candidates, const Args& args,
                                std::string_view owner, std::string_view name, bool isStatic) const;
    Value Invoke(const std::shared_ptr<Shared>& self, jclass owner, jobject target,
                 const std::string& ownerName, std::string_view name, const Args& args);
};

}  // namespace engine::java
