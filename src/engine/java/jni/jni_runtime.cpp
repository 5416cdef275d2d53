#include "engine/java/jni/jni_runtime.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/java/jni/jni_text.h"

namespace engine::java {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;
constexpr jint kStaticModifier = 0x0008;  // java.lang.reflect.Modifier.STATIC

// A thread the runtime attached is detached again when it ends; threads the VM made or that
// attached themselves are left alone.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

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

void ForgetProxy(jlong id) {
    ProxyRegistry& registry = Registry();
    std::lock_guard hold(registry.lock);
    registry.entries.erase(id);
}

const char* ValueKind(const Value& value) {
    static constexpr const char* kNames[] = {"null", "boolean", "int", "long", "double", "String", "object"};
    return kNames[value.index()];
}

}  // namespace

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
    std::map<std::string, std::vector<Callable>, std::less<>> callables;
    std::vector<jobject> globals;  // every global the caches above hold

    ~Shared() {
        try {
            JNIEnv* env = EnvFor(vm);
            for (jobject global : globals) env->DeleteGlobalRef(global);
        } catch (const JavaError&) {
            // The VM is gone with everything it held.
        }
    }

    jobject Keep(JNIEnv* env, jobject local) {
        jobject global = env->NewGlobalRef(local);
        env->DeleteLocalRef(local);
        globals.push_back(global);
        return global;
    }

    // Turns a pending Java exception into JavaError with its text, and clears it.
    void Check(JNIEnv* env, std::string_view doing) const {
        if (!env->ExceptionCheck()) return;
        jthrowable thrown = env->ExceptionOccurred();
        env->ExceptionClear();
        std::string text;
        if (toString) {
            auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            if (env->ExceptionCheck())
                env->ExceptionClear();
            else
                text = TextOf(env, described);
            env->DeleteLocalRef(described);
        }
        env->DeleteLocalRef(thrown);
        throw JavaError(text.empty() ? fmt::format("{} failed in Java", doing) : text);
    }

    jclass System(JNIEnv* env, const char* name) {
        jclass found = env->FindClass(name);
        Check(env, name);
        return static_cast<jclass>(Keep(env, found));
    }
    jmethodID Method(JNIEnv* env, jclass owner, const char* name, const char* signature,
                     bool isStatic = false) {
        jmethodID id = isStatic ? env->GetStaticMethodID(owner, name, signature)
                                : env->GetMethodID(owner, name, signature);
        Check(env, name);
        return id;
    }

    void Start(JNIEnv* env);

    // A class by its dotted name, through the loader of the game's Java classes, so classes of the
    // app are found from any thread.
    jclass Class(JNIEnv* env, std::string_view name) {
        {
            std::lock_guard hold(lock);
            if (auto it = classes.find(name); it != classes.end()) return it->second;
        }
        LocalFrame frame(env);
        jstring text = NewText(env, name);
        jobject found = env->CallStaticObjectMethod(classClass, forName, text, JNI_TRUE, loader);
        Check(env, fmt::format("loading {}", name));
        auto global = static_cast<jclass>(env->NewGlobalRef(found));
        std::lock_guard hold(lock);
        auto [it, added] = classes.emplace(std::string(name), global);
        if (added)
            globals.push_back(global);
        else
            env->DeleteGlobalRef(global);
        return it->second;
    }

    std::string ClassName(JNIEnv* env, jclass type) {
        auto name = static_cast<jstring>(env->CallObjectMethod(type, getName));
        Check(env, "Class.getName");
        std::string text = TextOf(env, name);
        env->DeleteLocalRef(name);
        return text;
    }

    TypeOf Type(JNIEnv* env, jobject type) {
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

    // The public methods of a class with a name (constructors for "<init>"), static or not.
    const std::vector<Callable>& Callables(JNIEnv* env, jclass owner, const std::string& ownerName,
                                           std::string_view name, bool isStatic) {
        std::string key = fmt::format("{}#{}#{}", ownerName, name, isStatic ? 's' : 'i');
        {
            std::lock_guard hold(lock);
            if (auto it = callables.find(key); it != callables.end()) return it->second;
        }
        LocalFrame frame(env, 64);
        const bool constructors = name == "<init>";
        auto members = static_cast<jobjectArray>(
            env->CallObjectMethod(owner, constructors ? getConstructors : getMethods));
        Check(env, "listing methods");
        std::vector<Callable> found;
        std::vector<jobject> made;
        const jsize count = env->GetArrayLength(members);
        for (jsize i = 0; i < count; ++i) {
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
                if (callable.params.back().type) made.push_back(callable.params.back().type);
                env->DeleteLocalRef(param);
            }
            if (!constructors) {
                jobject result = env->CallObjectMethod(member, methodResult);
                Check(env, "Method.getReturnType");
                TypeOf type = Type(env, result);
                callable.result = type.kind;
                if (type.type) env->DeleteGlobalRef(type.type);
            }
            found.push_back(std::move(callable));
        }
        std::lock_guard hold(lock);
        auto [it, added] = callables.emplace(std::move(key), std::move(found));
        if (added)
            globals.insert(globals.end(), made.begin(), made.end());
        else
            for (jobject global : made) env->DeleteGlobalRef(global);
        return it->second;
    }

    // How well a value fits a parameter: below zero it does not, higher is closer.
    int Fit(JNIEnv* env, const TypeOf& param, const Value& value) const {
        switch (param.kind) {
            case Kind::Boolean:
                return std::holds_alternative<bool>(value) ? 3 : -1;
            case Kind::Int:
                return std::holds_alternative<int32_t>(value) ? 3 : -1;
            case Kind::Byte:
            case Kind::Char:
            case Kind::Short:
                return std::holds_alternative<int32_t>(value) ? 1 : -1;
            case Kind::Long:
                if (std::holds_alternative<int64_t>(value)) return 3;
                return std::holds_alternative<int32_t>(value) ? 2 : -1;
            case Kind::Double:
            case Kind::Float:
                if (std::holds_alternative<double>(value)) return param.kind == Kind::Double ? 3 : 2;
                return std::holds_alternative<int64_t>(value) || std::holds_alternative<int32_t>(value) ? 1
                                                                                                        : -1;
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
                jobject handle = Handle(std::get<ObjectRef>(value));
                if (!handle) return std::get<ObjectRef>(value) ? -1 : 1;
                return env->IsInstanceOf(handle, param.type) ? closeness : -1;
            }
        }
        return env->IsAssignableFrom(boxed, param.type) ? closeness : -1;
    }

    const Callable& Choose(JNIEnv* env, const std::vector<Callable>& candidates, const Args& args,
                           std::string_view owner, std::string_view name, bool isStatic) const {
        const Callable* best = nullptr;
        int bestScore = -1;
        for (const Callable& candidate : candidates) {
            if (candidate.params.size() != args.size()) continue;
            int score = 0;
            for (size_t i = 0; i < args.size() && score >= 0; ++i) {
                int fit = Fit(env, candidate.params[i], args[i]);
                score = fit < 0 ? -1 : score + fit;
            }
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
        throw JavaError(fmt::format("{} has no public {}method {} taking ({})", owner,
                                    isStatic ? "static " : "", name, kinds));
    }

    jvalue ToParam(JNIEnv* env, const TypeOf& param, const Value& value) {
        jvalue out{};
        switch (param.kind) {
            case Kind::Boolean:
                out.z = As<bool>(value) ? JNI_TRUE : JNI_FALSE;
                break;
            case Kind::Byte:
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
                out.l = ToJava(env, value);
                break;
        }
        return out;
    }

    // A value as a Java reference (a local one, or the object's own global): primitives boxed.
    jobject ToJava(JNIEnv* env, const Value& value) {
        jobject out = nullptr;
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
                if (!object) return nullptr;
                jobject handle = Handle(object);
                if (!handle)
                    throw JavaError("an object that did not come from this Java VM cannot be passed to it");
                return handle;
            }
        }
        Check(env, "boxing a value");
        return out;
    }

    // A Java reference as a value: texts and boxed primitives unwrap, other objects are held.
    Value FromJava(const std::shared_ptr<Shared>& self, JNIEnv* env, jobject object,
                   std::string className = {}, jlong proxyId = 0);

    Value Invoke(const std::shared_ptr<Shared>& self, jclass owner, jobject target,
                 const std::string& ownerName, std::string_view name, const Args& args) {
        JNIEnv* env = EnvFor(vm);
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
        switch (callable.result) {
            case Kind::Void:
                isStatic ? env->CallStaticVoidMethodA(owner, callable.id, in)
                         : env->CallVoidMethodA(target, callable.id, in);
                break;
            case Kind::Boolean:
                result = (isStatic ? env->CallStaticBooleanMethodA(owner, callable.id, in)
                                   : env->CallBooleanMethodA(target, callable.id, in)) != JNI_FALSE;
                break;
            case Kind::Byte:
                result = int32_t{isStatic ? env->CallStaticByteMethodA(owner, callable.id, in)
                                          : env->CallByteMethodA(target, callable.id, in)};
                break;
            case Kind::Char:
                result = int32_t{isStatic ? env->CallStaticCharMethodA(owner, callable.id, in)
                                          : env->CallCharMethodA(target, callable.id, in)};
                break;
            case Kind::Short:
                result = int32_t{isStatic ? env->CallStaticShortMethodA(owner, callable.id, in)
                                          : env->CallShortMethodA(target, callable.id, in)};
                break;
            case Kind::Int:
                result = int32_t{isStatic ? env->CallStaticIntMethodA(owner, callable.id, in)
                                          : env->CallIntMethodA(target, callable.id, in)};
                break;
            case Kind::Long:
                result = int64_t{isStatic ? env->CallStaticLongMethodA(owner, callable.id, in)
                                          : env->CallLongMethodA(target, callable.id, in)};
                break;
            case Kind::Float:
                result = double{isStatic ? env->CallStaticFloatMethodA(owner, callable.id, in)
                                         : env->CallFloatMethodA(target, callable.id, in)};
                break;
            case Kind::Double:
                result = double{isStatic ? env->CallStaticDoubleMethodA(owner, callable.id, in)
                                         : env->CallDoubleMethodA(target, callable.id, in)};
                break;
            case Kind::Reference: {
                jobject out = isStatic ? env->CallStaticObjectMethodA(owner, callable.id, in)
                                       : env->CallObjectMethodA(target, callable.id, in);
                Check(env, doing);
                return FromJava(self, env, out);
            }
        }
        Check(env, doing);
        return result;
    }
};

namespace {

// An object held across calls: a global reference, released when the game lets go of it.
class JniObject final : public Object {
public:
    JniObject(std::shared_ptr<JniRuntime::Shared> shared, jobject global, std::string className,
              jlong proxyId)
        : shared_(std::move(shared)), global_(global), className_(std::move(className)), proxyId_(proxyId) {}
    ~JniObject() override {
        if (proxyId_) ForgetProxy(proxyId_);
        try {
            EnvFor(shared_->vm)->DeleteGlobalRef(global_);
        } catch (const JavaError&) {
            // No VM to hand it back to.
        }
    }
    JniObject(const JniObject&) = delete;
    JniObject& operator=(const JniObject&) = delete;

    jobject Global() const { return global_; }

    std::string ClassName() const override {
        std::call_once(named_, [this] {
            if (!className_.empty()) return;
            JNIEnv* env = EnvFor(shared_->vm);
            LocalFrame frame(env);
            className_ = shared_->ClassName(env, env->GetObjectClass(global_));
        });
        return className_;
    }

    Value Call(std::string_view method, const Args& args) override {
        JNIEnv* env = EnvFor(shared_->vm);
        LocalFrame frame(env);
        jclass owner = env->GetObjectClass(global_);
        return shared_->Invoke(shared_, owner, global_, ClassName(), method, args);
    }

private:
    std::shared_ptr<JniRuntime::Shared> shared_;
    jobject global_;
    mutable std::once_flag named_;
    mutable std::string className_;
    jlong proxyId_;
};

// The native side of NativeInvocationHandler.call: a Java thread calling one of the game's proxies.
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

}  // namespace

Value JniRuntime::Shared::FromJava(const std::shared_ptr<Shared>& self, JNIEnv* env, jobject object,
                                   std::string className, jlong proxyId) {
    if (!object) return {};
    if (!proxyId) {
        Value result;
        bool unwrapped = true;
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
            Check(env, "unboxing a value");
            return result;
        }
    }
    return ObjectRef(
        std::make_shared<JniObject>(self, env->NewGlobalRef(object), std::move(className), proxyId));
}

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

    toString = Method(env, objectClass, "toString", "()Ljava/lang/String;");
    forName = Method(env, classClass, "forName",
                     "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;", true);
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
         reinterpret_cast<void*>(&CallGame)}};
    env->RegisterNatives(handlerClass, kNatives, 1);
    Check(env, "registering the engine's natives");
    jobject handlerLoader = env->CallObjectMethod(handlerClass, getClassLoader);
    Check(env, "Class.getClassLoader");
    loader = Keep(env, handlerLoader);
}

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
    s.Check(env, doing);
    jint modifiers = env->CallIntMethod(reflected, s.fieldModifiers);
    s.Check(env, doing);
    if ((modifiers & kStaticModifier) == 0) throw JavaError(fmt::format("{} is not a static field", doing));
    jobject typeObject = env->CallObjectMethod(reflected, s.fieldType);
    s.Check(env, doing);
    TypeOf type = s.Type(env, typeObject);
    if (type.type) env->DeleteGlobalRef(type.type);
    jfieldID id = env->FromReflectedField(reflected);
    Value result;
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
            return s.FromJava(shared_, env, value);
        }
    }
    s.Check(env, doing);
    return result;
}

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

jobject JniRuntime::Handle(const ObjectRef& object) {
    auto* held = dynamic_cast<JniObject*>(object.get());
    return held ? held->Global() : nullptr;
}

}  // namespace engine::java
