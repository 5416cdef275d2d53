// The choice among a class's public methods of the one the values given fit best, and its call.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/java/jni/jni_env.h"
#include "engine/java/jni/jni_runtime_shared.h"

namespace engine::java {

using jni::Callable;
using jni::EnvFor;
using jni::Kind;
using jni::LocalFrame;
using jni::TypeOf;

namespace {

// Indexed by the position of the alternative in Value, so the names must keep that order.
const char* ValueKind(const Value& value) {
    static constexpr const char* kNames[] = {"null", "boolean", "int", "long", "double", "String", "object"};
    return kNames[value.index()];
}

}  // namespace

// Rates one argument against one parameter: -1 when it cannot go there, else 1 to 3, higher being
// closer. For a Java int, an int parameter rates 3, a long 2 and a double 1, so Choose prefers the
// overload that converts least.
int JniRuntime::Shared::Fit(JNIEnv* env, const TypeOf& param, const Value& value) const {
    switch (param.kind) {
        case Kind::Boolean:
            return std::holds_alternative<bool>(value) ? 3 : -1;
        case Kind::Int:
            return std::holds_alternative<int32_t>(value) ? 3 : -1;
        case Kind::Byte:
        case Kind::Char:
        case Kind::Short:
            // Java itself would not narrow an int variable here; the low rating puts an int or
            // long parameter ahead.
            return std::holds_alternative<int32_t>(value) ? 1 : -1;
        case Kind::Long:
            if (std::holds_alternative<int64_t>(value)) return 3;
            return std::holds_alternative<int32_t>(value) ? 2 : -1;
        case Kind::Double:
        case Kind::Float:
            if (std::holds_alternative<double>(value)) return param.kind == Kind::Double ? 3 : 2;
            return std::holds_alternative<int64_t>(value) || std::holds_alternative<int32_t>(value) ? 1 : -1;
        case Kind::Void:
            return -1;
        case Kind::Reference:
            break;
    }
    // A reference fits when Java would accept the value there; the named class over Object.
    const int closeness = env->IsSameObject(param.type, objectClass) ? 1 : 2;
    jclass boxed = nullptr;
    switch (value.index()) {
        case 0:
            // Null goes to whatever reference type; the primitive cases above have already refused
            // it.
            return 1;
        case 1:
            boxed = booleanClass;
            break;
        case 2:
            boxed = integerClass;
            break;
        case 3:
            boxed = longClass;
            break;
        case 4:
            boxed = doubleClass;
            break;
        case 5:
            boxed = stringClass;
            break;
        default: {
            // An empty reference counts as null, but a filled one without a handle here cannot be
            // passed.
            jobject handle = Handle(std::get<ObjectRef>(value));
            if (!handle) return std::get<ObjectRef>(value) ? -1 : 1;
            return env->IsInstanceOf(handle, param.type) ? closeness : -1;
        }
    }
    // A simple value is rated by its box class: an int fits Number (2) and Object (1), but not
    // Long.
    return env->IsAssignableFrom(boxed, param.type) ? closeness : -1;
}

// Adds up the ratings of all arguments and keeps the highest total. Given an int and a String,
// (int, String) scores 3 + 2 = 5 and beats (long, Object) with 2 + 1 = 3. The result refers to an
// element of `candidates`, which must outlive it.
const Callable& JniRuntime::Shared::Choose(JNIEnv* env, const std::vector<Callable>& candidates,
                                           const Args& args, std::string_view owner, std::string_view name,
                                           bool isStatic) const {
    const Callable* best = nullptr;
    int bestScore = -1;
    for (const Callable& candidate : candidates) {
        if (candidate.params.size() != args.size()) continue;
        int score = 0;
        for (size_t i = 0; i < args.size() && score >= 0; ++i) {
            int fit = Fit(env, candidate.params[i], args[i]);
            score = fit < 0 ? -1 : score + fit;
        }
        // Starting from -1 lets a method without parameters win with 0, and the strict comparison
        // keeps the earlier candidate on a tie.
        if (score > bestScore) {
            bestScore = score;
            best = &candidate;
        }
    }
    if (best) return *best;
    std::string kinds;
    for (const Value& arg : args) kinds += fmt::format("{}{}", kinds.empty() ? "" : ", ", ValueKind(arg));
    if (name == "<init>")
        throw JavaError(fmt::format("{} has no public constructor taking ({})", owner, kinds));
    throw JavaError(fmt::format("{} has no public {}method {} taking ({})", owner, isStatic ? "static " : "",
                                name, kinds));
}

// Runs a call from lookup to converted result. A null target selects the static calls, while
// constructors are told by their name. Each outcome passes Check before it is returned, as a Java
// exception leaves the result meaningless.
Value JniRuntime::Shared::Invoke(const std::shared_ptr<Shared>& self, jclass owner, jobject target,
                                 const std::string& ownerName, std::string_view name, const Args& args) {
    JNIEnv* env = EnvFor(vm);
    // Room for 16 references plus one for each argument; all of them go when this returns, so an
    // object result is converted to a Value before that.
    LocalFrame frame(env, static_cast<jint>(16 + args.size()));
    const bool isStatic = target == nullptr;
    const Callable& callable =
        Choose(env, Callables(env, owner, ownerName, name, isStatic), args, ownerName, name, isStatic);
    std::vector<jvalue> params;
    params.reserve(args.size());
    for (size_t i = 0; i < args.size(); ++i) params.push_back(ToParam(env, callable.params[i], args[i]));
    const jvalue* in = params.data();
    const std::string doing = fmt::format("{}.{}", ownerName, name);
    Value result;
    if (name == "<init>") {
        jobject made = env->NewObjectA(owner, callable.id, in);
        Check(env, doing);
        return FromJava(self, env, made);
    }
    // JNI has a static and an instance call for each kind of result.
    auto call = [&](auto staticCall, auto instanceCall) {
        return isStatic ? (env->*staticCall)(owner, callable.id, in)
                        : (env->*instanceCall)(target, callable.id, in);
    };
    switch (callable.result) {
        case Kind::Void:
            call(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
            break;
        case Kind::Boolean:
            result = call(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA) != JNI_FALSE;
            break;
        case Kind::Byte:
            // Value has no smaller whole number, so byte, char and short arrive as int: the char
            // 'A' reads as 65.
            result = int32_t{call(&JNIEnv::CallStaticByteMethodA, &JNIEnv::CallByteMethodA)};
            break;
        case Kind::Char:
            result = int32_t{call(&JNIEnv::CallStaticCharMethodA, &JNIEnv::CallCharMethodA)};
            break;
        case Kind::Short:
            result = int32_t{call(&JNIEnv::CallStaticShortMethodA, &JNIEnv::CallShortMethodA)};
            break;
        case Kind::Int:
            result = int32_t{call(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA)};
            break;
        case Kind::Long:
            result = int64_t{call(&JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA)};
            break;
        case Kind::Float:
            result = double{call(&JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA)};
            break;
        case Kind::Double:
            result = double{call(&JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA)};
            break;
        case Kind::Reference: {
            jobject out = call(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
            // JNI allows hardly any call while an exception is pending, so this comes before
            // FromJava.
            Check(env, doing);
            return FromJava(self, env, out);
        }
    }
    // A void method gets here with `result` untouched, so it returns null.
    Check(env, doing);
    return result;
}

}  // namespace engine::java
