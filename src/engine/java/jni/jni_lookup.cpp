// The runtime's lifetime and its lookups: the VM's own classes and members at the start, then the
// game's classes and their public methods, each found once and kept.
#include <fmt/format.h>

#include <utility>

#include "engine/java/jni/jni_env.h"
#include "engine/java/jni/jni_proxies.h"
#include "engine/java/jni/jni_runtime_shared.h"
#include "engine/java/jni/jni_text.h"

namespace engine::java {

using jni::Callable;
using jni::EnvFor;
using jni::Kind;
using jni::kStaticModifier;
using jni::LocalFrame;
using jni::TypeOf;

// The environment belongs to a thread, so it is fetched for the one that runs this. EnvFor throws
// when the VM cannot serve that thread, and an exception must not leave a destructor.
JniRuntime::Shared::~Shared() {
    try {
        JNIEnv* env = EnvFor(vm);
        for (jobject global : globals) env->DeleteGlobalRef(global);
    } catch (const JavaError&) {
        // The VM is gone with everything it held.
    }
}

// Trades a local reference for a global one that outlives the frame and works on all threads; the
// destructor releases it through `globals`. The list is changed without taking the lock, so a
// caller that shares this object with other threads must hold it.
jobject JniRuntime::Shared::Keep(JNIEnv* env, jobject local) {
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    globals.push_back(global);
    return global;
}

void JniRuntime::Shared::Check(JNIEnv* env, std::string_view doing) const {
    if (!env->ExceptionCheck()) return;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared first, because JNI does not allow calling toString with an exception pending.
    env->ExceptionClear();
    std::string text;
    // Not yet looked up while Start is still loading the first classes.
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString is Java code too and may throw; that second exception is dropped in favour of
        // the fallback text.
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else
            text = TextOf(env, described);
        env->DeleteLocalRef(described);
    }
    env->DeleteLocalRef(thrown);
    throw JavaError(text.empty() ? fmt::format("{} failed in Java", doing) : text);
}

// Takes the slashed form, such as java/lang/String, that FindClass expects. A failed search throws
// before Keep sees the null.
jclass JniRuntime::Shared::System(JNIEnv* env, const char* name) {
    jclass found = env->FindClass(name);
    Check(env, name);
    return static_cast<jclass>(Keep(env, found));
}

// A method ID is no reference and needs no release, but it holds only while its class stays
// loaded, which a global reference to the class ensures.
jmethodID JniRuntime::Shared::Method(JNIEnv* env, jclass owner, const char* name, const char* signature,
                                     bool isStatic) {
    jmethodID id =
        isStatic ? env->GetStaticMethodID(owner, name, signature) : env->GetMethodID(owner, name, signature);
    Check(env, name);
    return id;
}

// Must finish before the other lookups, since they use the IDs and the loader found here. The
// classes come first, as each ID is asked of one.
void JniRuntime::Shared::Start(JNIEnv* env) {
    LocalFrame frame(env, 64);
    classClass = System(env, "java/lang/Class");
    stringClass = System(env, "java/lang/String");
    objectClass = System(env, "java/lang/Object");
    booleanClass = System(env, "java/lang/Boolean");
    integerClass = System(env, "java/lang/Integer");
    longClass = System(env, "java/lang/Long");
    doubleClass = System(env, "java/lang/Double");
    shortClass = System(env, "java/lang/Short");
    byteClass = System(env, "java/lang/Byte");
    floatClass = System(env, "java/lang/Float");
    numberClass = System(env, "java/lang/Number");
    proxyClass = System(env, "java/lang/reflect/Proxy");
    methodClass = System(env, "java/lang/reflect/Method");
    constructorClass = System(env, "java/lang/reflect/Constructor");
    fieldClass = System(env, "java/lang/reflect/Field");
    runtimeError = System(env, "java/lang/RuntimeException");

    // First of the IDs, so that Check can describe a failure in those that follow.
    toString = Method(env, objectClass, "toString", "()Ljava/lang/String;");
    forName = Method(env, classClass, "forName",
                     "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;", true);
    // Lists public methods, inherited ones included; getConstructors lists just the class's own.
    getMethods = Method(env, classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
    getConstructors = Method(env, classClass, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    getField = Method(env, classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    getName = Method(env, classClass, "getName", "()Ljava/lang/String;");
    isPrimitive = Method(env, classClass, "isPrimitive", "()Z");
    getClassLoader = Method(env, classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    methodName = Method(env, methodClass, "getName", "()Ljava/lang/String;");
    methodParams = Method(env, methodClass, "getParameterTypes", "()[Ljava/lang/Class;");
    methodResult = Method(env, methodClass, "getReturnType", "()Ljava/lang/Class;");
    methodModifiers = Method(env, methodClass, "getModifiers", "()I");
    constructorParams = Method(env, constructorClass, "getParameterTypes", "()[Ljava/lang/Class;");
    fieldType = Method(env, fieldClass, "getType", "()Ljava/lang/Class;");
    fieldModifiers = Method(env, fieldClass, "getModifiers", "()I");
    booleanOf = Method(env, booleanClass, "valueOf", "(Z)Ljava/lang/Boolean;", true);
    integerOf = Method(env, integerClass, "valueOf", "(I)Ljava/lang/Integer;", true);
    longOf = Method(env, longClass, "valueOf", "(J)Ljava/lang/Long;", true);
    doubleOf = Method(env, doubleClass, "valueOf", "(D)Ljava/lang/Double;", true);
    booleanValue = Method(env, booleanClass, "booleanValue", "()Z");
    // Taken from Number, so one ID reads every numeric box, be it Integer, Short or Float.
    intValue = Method(env, numberClass, "intValue", "()I");
    longValue = Method(env, numberClass, "longValue", "()J");
    doubleValue = Method(env, numberClass, "doubleValue", "()D");
    newProxy = Method(
        env, proxyClass, "newProxyInstance",
        "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)Ljava/lang/Object;",
        true);

    // The engine's handler is found the ordinary way on this (starting) thread; its loader then
    // finds the app's classes from every other thread too.
    std::string slashed(kHandlerClass);
    for (char& c : slashed)
        if (c == '.') c = '/';
    jclass handler = env->FindClass(slashed.c_str());
    if (!handler) {
        env->ExceptionClear();
        throw JavaError(fmt::format("{} is not on the Java class path", kHandlerClass));
    }
    handlerClass = static_cast<jclass>(Keep(env, handler));
    newHandler = Method(env, handlerClass, "<init>", "(JLjava/lang/String;)V");
    static const JNINativeMethod kNatives[] = {
        {const_cast<char*>("call"),
         const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&jni::CallGame)}};
    // The name and signature must match a native method declared in the handler class, or this
    // raises an exception for the next line to report.
    env->RegisterNatives(handlerClass, kNatives, 1);
    Check(env, "registering the engine's natives");
    jobject handlerLoader = env->CallObjectMethod(handlerClass, getClassLoader);
    Check(env, "Class.getClassLoader");
    loader = Keep(env, handlerLoader);
}

// Finds a class by its dotted name and returns a global reference that `globals` owns, so callers
// must not delete it. A failed load is not remembered and is tried again next time.
jclass JniRuntime::Shared::Class(JNIEnv* env, std::string_view name) {
    {
        std::lock_guard hold(lock);
        if (auto it = classes.find(name); it != classes.end()) return it->second;
    }
    LocalFrame frame(env);
    jstring text = NewText(env, name);
    // Runs outside the lock: JNI_TRUE also runs the class's static initialisers, which may call
    // back into the game and look up a class.
    jobject found = env->CallStaticObjectMethod(classClass, forName, text, JNI_TRUE, loader);
    Check(env, fmt::format("loading {}", name));
    auto global = static_cast<jclass>(env->NewGlobalRef(found));
    std::lock_guard hold(lock);
    // Another thread may have loaded the same class meanwhile; the first entry stays and this
    // reference is deleted.
    auto [it, added] = classes.emplace(std::string(name), global);
    if (added)
        globals.push_back(global);
    else
        env->DeleteGlobalRef(global);
    return it->second;
}

std::string JniRuntime::Shared::ClassName(JNIEnv* env, jclass type) {
    auto name = static_cast<jstring>(env->CallObjectMethod(type, getName));
    Check(env, "Class.getName");
    std::string text = TextOf(env, name);
    env->DeleteLocalRef(name);
    return text;
}

// Describes a parameter or result type: a primitive by its kind, anything else by a global
// reference that the caller has to keep or delete.
TypeOf JniRuntime::Shared::Type(JNIEnv* env, jobject type) {
    TypeOf result;
    const bool primitive = env->CallBooleanMethod(type, isPrimitive) != JNI_FALSE;
    Check(env, "Class.isPrimitive");
    if (primitive) {
        static const std::map<std::string, Kind, std::less<>> kPrimitives = {
            {"void", Kind::Void}, {"boolean", Kind::Boolean}, {"byte", Kind::Byte},
            {"char", Kind::Char}, {"short", Kind::Short},     {"int", Kind::Int},
            {"long", Kind::Long}, {"float", Kind::Float},     {"double", Kind::Double}};
        result.kind = kPrimitives.at(ClassName(env, static_cast<jclass>(type)));
    } else {
        result.type = static_cast<jclass>(env->NewGlobalRef(type));
    }
    Check(env, "reading a parameter type");
    return result;
}

// Lists the public methods or constructors with one name, once for each class, name and static
// flag; a method run of class a.B has the keys a.B#run#s and a.B#run#i. An empty list is kept as
// well, and Choose reports it. Callers use the result after the lock is released, so entries must
// not be erased or replaced.
const std::vector<Callable>& JniRuntime::Shared::Callables(JNIEnv* env, jclass owner,
                                                           const std::string& ownerName,
                                                           std::string_view name, bool isStatic) {
    std::string key = fmt::format("{}#{}#{}", ownerName, name, isStatic ? 's' : 'i');
    {
        std::lock_guard hold(lock);
        if (auto it = callables.find(key); it != callables.end()) return it->second;
    }
    LocalFrame frame(env, 64);
    const bool constructors = name == "<init>";
    auto members =
        static_cast<jobjectArray>(env->CallObjectMethod(owner, constructors ? getConstructors : getMethods));
    Check(env, "listing methods");
    std::vector<Callable> found;
    std::vector<jobject> made;
    const jsize count = env->GetArrayLength(members);
    for (jsize i = 0; i < count; ++i) {
        // A frame for each member, also left by `continue`, keeps a class with hundreds of methods
        // from piling up local references.
        LocalFrame each(env);
        jobject member = env->GetObjectArrayElement(members, i);
        Check(env, "listing methods");
        if (!constructors) {
            auto memberName = static_cast<jstring>(env->CallObjectMethod(member, methodName));
            Check(env, "Method.getName");
            if (TextOf(env, memberName) != name) continue;
            jint modifiers = env->CallIntMethod(member, methodModifiers);
            Check(env, "Method.getModifiers");
            if (((modifiers & kStaticModifier) != 0) != isStatic) continue;
        }
        Callable callable;
        callable.id = env->FromReflectedMethod(member);
        auto params = static_cast<jobjectArray>(
            env->CallObjectMethod(member, constructors ? constructorParams : methodParams));
        Check(env, "reading parameters");
        for (jsize p = 0, n = env->GetArrayLength(params); p < n; ++p) {
            jobject param = env->GetObjectArrayElement(params, p);
            Check(env, "reading parameters");
            callable.params.push_back(Type(env, param));
            // Collected apart until it is known whether this list or another thread's is kept.
            if (callable.params.back().type) made.push_back(callable.params.back().type);
            env->DeleteLocalRef(param);
        }
        if (!constructors) {
            jobject result = env->CallObjectMethod(member, methodResult);
            Check(env, "Method.getReturnType");
            TypeOf type = Type(env, result);
            callable.result = type.kind;
            // Only the kind of the result matters to Invoke, so its class is let go.
            if (type.type) env->DeleteGlobalRef(type.type);
        }
        found.push_back(std::move(callable));
    }
    std::lock_guard hold(lock);
    auto [it, added] = callables.emplace(std::move(key), std::move(found));
    // The kept list hands its references to `globals`; a list that lost the race releases them.
    if (added)
        globals.insert(globals.end(), made.begin(), made.end());
    else
        for (jobject global : made) env->DeleteGlobalRef(global);
    return it->second;
}
}  // namespace engine::java
