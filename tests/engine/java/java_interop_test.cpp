// Calls into the Java side reach the installed runtime with their arguments as Java values, come
// back converted or refused, and a listener proxy the game has let go of can no longer be reached.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/java/java_interop.h"

namespace engine::java {
namespace {

// Stands in for a Java object: a call is logged by name and gives back its first argument, so a
// test can see a value make the round trip unchanged. With no arguments the answer is an empty
// Value, which plays a Java null.
struct FakeObject final : Object {
    std::string ClassName() const override { return "test.Thing"; }
    Value Call(std::string_view method, const Args& args) override {
        calls.push_back(std::string(method));
        return args.empty() ? Value() : args.front();
    }
    std::vector<std::string> calls;
};

// Holds the handler the runtime was given, so a test that uses Call on it plays the Java side
// calling the listener. It can outlive the JavaProxy behind it, so the handler itself has to
// refuse late calls.
struct ProxyObject final : Object {
    ProxyObject(std::string name, ProxyHandler handler)
        : name(std::move(name)), handler(std::move(handler)) {}
    std::string ClassName() const override { return name; }
    Value Call(std::string_view method, const Args& args) override { return handler(method, args); }
    std::string name;
    ProxyHandler handler;
};

// Records every static call and answers "getThing" with one object.
struct FakeRuntime final : Runtime {
    Value CallStatic(std::string_view className, std::string_view method, const Args& args) override {
        lastCall = std::string(className) + "." + std::string(method);
        // A copy, because the caller's argument list may be gone by the time a test looks at it.
        lastArgs = args;
        if (method == "getThing") return ObjectRef(thing);
        if (method == "fail") throw JavaError("boom");
        return args.empty() ? Value() : args.front();
    }
    // Answers one class and field pair and throws for the rest, so a lookup under a wrong name
    // fails loudly instead of passing with an empty value.
    Value GetStatic(std::string_view className, std::string_view field) override {
        if (className == kPlayerClass && field == "currentActivity") return ObjectRef(thing);
        throw JavaError("no such field");
    }
    ObjectRef New(std::string_view, const Args&) override { return thing; }
    ObjectRef Proxy(std::string_view interfaceName, ProxyHandler handler) override {
        // The count lets a test tell one cached proxy from two made alike.
        ++proxiesMade;
        return std::make_shared<ProxyObject>(std::string(interfaceName), std::move(handler));
    }

    // "getThing", New and the activity field all hand out this one object, so tests can compare
    // pointers rather than contents.
    std::shared_ptr<FakeObject> thing = std::make_shared<FakeObject>();
    std::string lastCall;
    Args lastArgs;
    int proxiesMade = 0;
};

class JavaInteropTest : public ::testing::Test {
protected:
    JavaInteropTest() { SetRuntime(&runtime); }
    // Runs before the runtime member is destroyed, so the global pointer never refers to a dead
    // runtime.
    ~JavaInteropTest() override { SetRuntime(nullptr); }
    FakeRuntime runtime;
};

class EchoProxy final : public JavaProxy {
public:
    EchoProxy() : JavaProxy("test.Listener") {}
    // Detaching has to happen here and not in a base destructor: once this body ends, heard is
    // destroyed and Invoke no longer reaches this class, so a call still arriving would find half
    // an object.
    ~EchoProxy() override { Detach(); }
    std::vector<std::string> heard;

protected:
    Value Invoke(std::string_view method, const Args& args) override {
        // The name is checked before args.at(0), so an unknown method with no arguments gives a
        // JavaError and not std::out_of_range.
        if (method != "OnText") throw JavaError("unknown method");
        heard.push_back(As<std::string>(args.at(0)));
        return {};
    }
};

TEST(JavaInteropWithoutRuntime, EveryCallThrowsInsteadOfCrashing) {
    // The runtime is a process-wide setting, so it is cleared here rather than relying on the
    // order of the tests.
    SetRuntime(nullptr);
    EXPECT_THROW(JavaClass("a.B").CallStatic("m"), JavaError);
    EXPECT_THROW(JavaClass("a.B").GetStatic<int32_t>("f"), JavaError);
    EXPECT_THROW(CurrentActivity(), JavaError);
    // Constructing a proxy needs no runtime; asking for its Java side does.
    EchoProxy proxy;
    EXPECT_THROW(proxy.JavaSide(), JavaError);
    // A null Java object refuses calls too.
    EXPECT_THROW(JavaObject().Call("toString"), JavaError);
}

TEST_F(JavaInteropTest, ArgumentsCrossAsJavaValuesInOrder) {
    // The C++ type of an argument picks the kind of its Value, hence the spelled-out int32_t and
    // int64_t. 1 << 40 is 1099511627776, which does not fit in 32 bits, so a narrowed argument
    // would show.
    JavaClass("com.example.Bridge")
        .CallStatic("send", std::string("text"), int32_t{7}, int64_t{1} << 40, true, 0.5);
    EXPECT_EQ(runtime.lastCall, "com.example.Bridge.send");
    ASSERT_EQ(runtime.lastArgs.size(), 5u);
    EXPECT_EQ(std::get<std::string>(runtime.lastArgs[0]), "text");
    EXPECT_EQ(std::get<int32_t>(runtime.lastArgs[1]), 7);
    EXPECT_EQ(std::get<int64_t>(runtime.lastArgs[2]), int64_t{1} << 40);
    EXPECT_EQ(std::get<bool>(runtime.lastArgs[3]), true);
    EXPECT_EQ(std::get<double>(runtime.lastArgs[4]), 0.5);

    JavaObject thing = JavaClass("com.example.Bridge").CallStatic<JavaObject>("getThing");
    ASSERT_TRUE(thing);
    EXPECT_EQ(thing.Call<std::string>("echo", std::string("back")), "back");
    EXPECT_EQ(runtime.thing->calls, std::vector<std::string>{"echo"});
    EXPECT_EQ(CurrentActivity().Ref(), runtime.thing);
    EXPECT_THROW(JavaClass("x.Y").CallStatic("fail"), JavaError);
}

// The kind held decides, not the number: an int32_t 2 becomes 2.0, while an int64_t 1 is refused
// as int32_t although it would fit. An empty Value reads as an empty string or a null object.
TEST_F(JavaInteropTest, ResultsWidenAsJavaDoesAndRefuseOtherKinds) {
    EXPECT_EQ(As<int64_t>(Value(int32_t{-3})), -3);
    EXPECT_EQ(As<double>(Value(int32_t{2})), 2.0);
    EXPECT_EQ(As<double>(Value(int64_t{5})), 5.0);
    EXPECT_EQ(As<std::string>(Value()), "");
    EXPECT_EQ(As<ObjectRef>(Value()), nullptr);
    EXPECT_FALSE(As<JavaObject>(Value()));
    // Narrowing or changing kind is the caller's mistake, reported rather than guessed.
    EXPECT_THROW(As<int32_t>(Value(int64_t{1})), JavaError);
    EXPECT_THROW(As<bool>(Value(int32_t{1})), JavaError);
    EXPECT_THROW(As<std::string>(Value(int32_t{1})), JavaError);
    EXPECT_THROW(As<int64_t>(Value(0.5)), JavaError);
    EXPECT_THROW(As<ObjectRef>(Value(std::string("x"))), JavaError);
}

TEST_F(JavaInteropTest, ProxyIsMadeOnceAndCannotBeReachedOnceReleased) {
    auto proxy = std::make_unique<EchoProxy>();
    ObjectRef javaSide = proxy->JavaSide();
    EXPECT_EQ(proxy->JavaSide(), javaSide);
    EXPECT_EQ(runtime.proxiesMade, 1);
    EXPECT_EQ(javaSide->ClassName(), "test.Listener");

    javaSide->Call("OnText", MakeArgs(std::string("hello")));
    EXPECT_EQ(proxy->heard, std::vector<std::string>{"hello"});
    EXPECT_THROW(javaSide->Call("OnOther", {}), JavaError);

    // The Java side may keep its object after the game let the listener go.
    proxy.reset();
    // javaSide still keeps the Java object alive, so the refusal comes from the handler, which
    // must notice that its listener is gone without touching it.
    EXPECT_THROW(javaSide->Call("OnText", MakeArgs(std::string("late"))), JavaError);
}

// The order is forced by two promises: entered tells the main thread that Invoke is running, so
// the reset falls within the call, and gone holds back the second call until the reset has
// returned.
TEST_F(JavaInteropTest, AProxyGoingDuringACallOnAnotherThreadWaitsForItAndRefusesTheNext) {
    // Its call reads the proxy's own text after a pause: it must find it still there.
    class SlowProxy final : public JavaProxy {
    public:
        SlowProxy() : JavaProxy("test.Listener") {}
        ~SlowProxy() override { Detach(); }
        // A hundred characters are too many for the string's inline buffer, so the text sits on
        // the heap and a read after destruction is more likely to show.
        std::string text = std::string(100, 'x');
        std::promise<void> entered;

    protected:
        Value Invoke(std::string_view, const Args&) override {
            // A promise can be set once only, so a second call that got through to here would
            // throw std::future_error rather than count as refused.
            entered.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return Value(std::string(text));
        }
    };
    auto proxy = std::make_unique<SlowProxy>();
    ObjectRef javaSide = proxy->JavaSide();
    // Taken before the thread starts and before the proxy, which owns the promise, is destroyed;
    // the future stays usable by itself.
    std::future<void> entered = proxy->entered.get_future();
    std::promise<void> gone;
    std::string answer;
    bool laterRefused = false;
    std::thread native([&, destroyed = gone.get_future()] {
        answer = As<std::string>(javaSide->Call("OnText", {}));
        destroyed.wait();
        try {
            javaSide->Call("OnText", {});
        } catch (const JavaError&) {
            laterRefused = true;
        }
    });
    entered.wait();
    // Returns only after Invoke has finished, because Detach in the destructor waits for it.
    // Without that wait, text would be destroyed during the 50 ms pause.
    proxy.reset();  // while the call runs
    gone.set_value();
    native.join();
    // answer and laterRefused are plain variables written by the other thread; the join above is
    // what makes reading them here valid.
    EXPECT_EQ(answer, std::string(100, 'x'));
    EXPECT_TRUE(laterRefused);
}

}  // namespace
}  // namespace engine::java
