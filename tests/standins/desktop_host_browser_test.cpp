// The desktop host's browser bridge: pages the game asks the host to show go to the system's
// browser, web addresses only, and never into the host's journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/java/java_interop.h"
#include "engine/platform/system.h"
#include "host_fixture.h"

namespace {

using engine::java::CurrentActivity;
using engine::java::JavaClass;
using engine::java::JavaObject;
using standins::DesktopHost;

// Replaces the launcher of web addresses for the length of a test, so no real browser opens and
// the tests can read what would have been shown.
class DesktopHostBrowserTest : public HostTest {
protected:
    DesktopHostBrowserTest() {
        engine::SetAddressLauncher([this](const std::vector<std::string>& argv) {
            // The address is the last argument of the launch command. Returning true reports the
            // launch as done.
            opened.push_back(argv.back());
            return true;
        });
    }
    // The launcher holds a pointer to this fixture, so it is taken out before the opened list is
    // destroyed.
    ~DesktopHostBrowserTest() override { engine::SetAddressLauncher({}); }

    static JavaObject Bridge() {
        return JavaClass(DesktopHost::kBrowserClass).CallStatic<JavaObject>("getInstance");
    }

    std::vector<std::string> opened;
};

TEST_F(DesktopHostBrowserTest, WebPagesOpenInTheSystemBrowserAndNothingElseDoes) {
    const std::string page = "https://ads.example.com/play?gaid=38400000-8cf0";
    Bridge().Call("openBrowser", page, CurrentActivity().Ref());
    Bridge().Call("openBrowser", std::string("file:///etc/passwd"), CurrentActivity().Ref());
    Bridge().Call("openBrowser", std::string("javascript:alert(1)"), CurrentActivity().Ref());
    // Three calls were made, yet one address arrives: the file and script addresses are dropped
    // without an error.
    EXPECT_EQ(opened, std::vector<std::string>{page});

    for (const std::string& line : host->Journal()) {
        EXPECT_EQ(line.find("example.com"), std::string::npos) << line;
        EXPECT_EQ(line.find("passwd"), std::string::npos) << line;
    }
    // The entry ends at the method's name, with no address after it.
    EXPECT_EQ(host->Journal().back(), "JsBridge.openBrowser");
}

// The address is a good one both times, so the error comes from the activity, left out in the
// first call and null in the second.
TEST_F(DesktopHostBrowserTest, WithoutTheActivityTheCallFails) {
    EXPECT_THROW(Bridge().Call("openBrowser", std::string("https://example.com/")), engine::java::JavaError);
    EXPECT_THROW(Bridge().Call("openBrowser", std::string("https://example.com/"), engine::java::ObjectRef()),
                 engine::java::JavaError);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
