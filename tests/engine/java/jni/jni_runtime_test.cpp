// The runtime against a real Java VM: values of every kind cross both ways by the method's own
// signature, overloads resolve as a Java caller's would, Java exceptions come back as JavaError
// and leave the VM usable, and proxies answer Java threads until the game releases them.
#include "engine/java/jni/jni_runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/java/jni/test_vm.h"

namespace engine::java {
namespace {

using jni_test::TestVm;

constexpr const char* kProbe = "com.jumble.probe.Probe";
constexpr const char* kEcho = "com.jumble.probe.Echo";

class JniRuntimeTest : public ::testing::Test {
protected:
    JniRuntimeTest() : runtime(TestVm()) { SetRuntime(&runtime); }
    ~JniRuntimeTest() override { SetRuntime(nullptr); }

    Value Probe(std::string_view method, const Args& args = {}) {
        return runtime.CallStatic(kProbe, method, args);
    }
    std::string Text(std::string_view method, const Args& args = {}) {
        return As<std::string>(Probe(method, args));
    }

    JniRuntime runtime;
};

TEST_F(JniRuntimeTest, ValuesOfEveryKindCrossByTheMethodsSignature) {
    ObjectRef named = runtime.New(kProbe, MakeArgs(std::string("arg")));
    EXPECT_EQ(
        Text("describe", MakeArgs(true, int32_t{42}, int64_t{1} << 40, 0.5, std::string("text"), named)),
        "true 42 1099511627776 0.5 text " + As<std::string>(named->Call("toString", {})));
    EXPECT_EQ(Text("describe", MakeArgs(false, int32_t{-1}, int64_t{0}, -2.0, Value(), Value())),
              "false -1 0 -2.0 null null");
    // An int where Java takes a long or a double widens, as it would in Java.
    EXPECT_EQ(Probe("widen", MakeArgs(int32_t{3})), Value(int64_t{6}));
    EXPECT_EQ(Probe("half", MakeArgs(int32_t{3})), Value(1.5));
    EXPECT_EQ(Probe("not", MakeArgs(false)), Value(true));

    // Texts cross as UTF-16: characters outside the basic plane survive, broken bytes do not crash.
    const std::string cherry = "h\xC3\xA9llo \xF0\x9F\x8D\x92";
    EXPECT_EQ(Text("echoText", MakeArgs(cherry)), cherry);
    EXPECT_EQ(Text("echoText", MakeArgs(std::string("a\xFF"
                                                    "b"))),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(runtime.GetStatic(kProbe, "GREETING"), Value(cherry));
    EXPECT_EQ(runtime.GetStatic(kProbe, "counter"), Value(int32_t{7}));

    // A declared Object result comes back as what it holds.
    const std::vector<Value> boxed = {int32_t{5}, int64_t{6'000'000'000}, true, 2.5, Value()};
    for (int32_t kind = 0; kind < int32_t(boxed.size()); ++kind)
        EXPECT_EQ(Probe("boxed", MakeArgs(kind)), boxed[size_t(kind)]) << "kind " << kind;

    // Objects are held: a static field's object, and constructors chosen by their arguments.
    JavaObject shared(As<ObjectRef>(runtime.GetStatic(kProbe, "shared")));
    EXPECT_EQ(shared.Ref()->ClassName(), kProbe);
    EXPECT_EQ(shared.Call<std::string>("name"), "shared");
    EXPECT_EQ(JavaObject(runtime.New(kProbe, MakeArgs(int32_t{9}))).Call<std::string>("name"), "number 9");
    EXPECT_EQ(JavaObject(named).Call<std::string>("name"), "arg");
    EXPECT_NE(JniRuntime::Handle(named), nullptr);
}

TEST_F(JniRuntimeTest, OverloadsResolveByTheKindsOfTheValues) {
    ObjectRef probe = runtime.New(kProbe, MakeArgs(std::string("p")));
    const std::vector<std::pair<Value, std::string>> cases = {
        {int32_t{1}, "int"},
        {int64_t{1}, "long"},
        {std::string("x"), "String"},
        {probe, "Probe p"},
        {true, "Object Boolean"},
        {1.0, "Object Double"},
        {runtime.New("java.util.ArrayList", {}), "Object ArrayList"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Text("pick", {value}), expected);
}

TEST_F(JniRuntimeTest, FailuresComeBackAsJavaErrorsAndLeaveTheVmUsable) {
    auto failure = [&](auto call) -> std::string {
        try {
            call();
        } catch (const JavaError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(failure([&] { Probe("fail", MakeArgs(std::string("out of cherries"))); }),
              "java.lang.IllegalStateException: out of cherries");
    EXPECT_EQ(failure([&] { Probe("nothingLikeThis"); }),
              "com.jumble.probe.Probe has no public static method nothingLikeThis taking ()");
    EXPECT_EQ(failure([&] { Probe("widen", MakeArgs(std::string("3"))); }),
              "com.jumble.probe.Probe has no public static method widen taking (String)");
    EXPECT_EQ(failure([&] { Probe("name"); }),
              "com.jumble.probe.Probe has no public static method name taking ()")
        << "an instance method is not static";
    EXPECT_EQ(failure([&] { runtime.New(kProbe, MakeArgs(true)); }),
              "com.jumble.probe.Probe has no public constructor taking (boolean)");
    EXPECT_NE(failure([&] {
                  runtime.CallStatic("com.jumble.probe.Missing", "x", {});
              }).find("java.lang.ClassNotFoundException: com.jumble.probe.Missing"),
              std::string::npos);
    EXPECT_EQ(failure([&] { runtime.GetStatic(kProbe, "nope"); }), "java.lang.NoSuchFieldException: nope");
    EXPECT_NE(failure([&] {
                  runtime.Proxy(kProbe, [](std::string_view, const Args&) { return Value(); });
              }).find("IllegalArgumentException"),
              std::string::npos)
        << "only an interface can be implemented";
    // Nothing of the failures is left pending in the VM.
    EXPECT_EQ(Text("echoText", MakeArgs(std::string("still here"))), "still here");
}

TEST_F(JniRuntimeTest, AnyThreadOfTheGameCanCall) {
    std::string heard;
    std::thread other([&] { heard = Text("echoText", MakeArgs(std::string("from a game thread"))); });
    other.join();
    EXPECT_EQ(heard, "from a game thread");
}

TEST_F(JniRuntimeTest, ASecondHolderOfTheVmAttachesAndDestroysNothing) {
    std::unique_ptr<JavaVm> again = JavaVm::AttachOrStart({});
    EXPECT_FALSE(again->Owns());
    EXPECT_EQ(again->Vm(), TestVm());
    again.reset();
    EXPECT_EQ(Text("echoText", MakeArgs(std::string("still running"))), "still running");
}

TEST_F(JniRuntimeTest, ProxiesAnswerJavaThreadsUntilTheGameReleasesThem) {
    const std::thread::id mainThread = std::this_thread::get_id();
    bool onMain = false;
    ObjectRef echo = runtime.Proxy(kEcho, [&](std::string_view method, const Args& args) -> Value {
        onMain = onMain || std::this_thread::get_id() == mainThread;
        if (method == "echo") return As<std::string>(args.at(0)) + "!";
        if (method == "twice") return As<int32_t>(args.at(0)) * 2;
        throw JavaError("no method " + std::string(method));
    });
    EXPECT_EQ(echo->ClassName(), kEcho);
    EXPECT_EQ(Text("callFromThread", MakeArgs(echo, std::string("hi"))), "hi! 42 true on probe-thread");
    EXPECT_FALSE(onMain) << "the handler runs on the Java thread that called it";

    // What the game's handler throws reaches the Java caller as an exception of its own.
    ObjectRef refusing = runtime.Proxy(
        kEcho, [](std::string_view, const Args&) -> Value { throw JavaError("no echo today"); });
    EXPECT_EQ(Text("callFromThread", MakeArgs(refusing, std::string("hi"))),
              "threw no echo today on probe-thread");

    // Java keeps the proxy after the game let go of it: its calls are refused, nothing crashes.
    Probe("keep", MakeArgs(echo));
    echo.reset();
    EXPECT_EQ(Text("callKept", MakeArgs(std::string("late"))),
              "threw the game has released this listener on probe-thread");

    // The same through the engine's listener base: its object kept, the listener destroyed.
    struct Listener final : JavaProxy {
        Listener() : JavaProxy(kEcho) {}
        ~Listener() override { Detach(); }
        Value Invoke(std::string_view method, const Args& args) override {
            return method == "twice" ? Value(As<int32_t>(args.at(0)) * 2) : Value(std::string("listened"));
        }
    };
    auto listener = std::make_unique<Listener>();
    ObjectRef javaSide = listener->JavaSide();
    Probe("keep", MakeArgs(javaSide));
    EXPECT_EQ(Text("callKept", MakeArgs(std::string("x"))), "listened 42 true on probe-thread");
    listener.reset();
    EXPECT_EQ(Text("callKept", MakeArgs(std::string("x"))),
              "threw com.jumble.probe.Echo was called after its listener was released on probe-thread");
    javaSide.reset();
    EXPECT_EQ(Text("callKept", MakeArgs(std::string("x"))),
              "threw the game has released this listener on probe-thread");
    Probe("keep", MakeArgs(Value()));
}

}  // namespace
}  // namespace engine::java
