#include "backend/bridges/as_ad_bridge.h"
#include "backend/os_ad_config.h"
#include "engine/java/java_interop.h"

namespace ASAD {

using engine::java::JavaClass;
using engine::java::JavaObject;

namespace {
// A new task for the launch intent, with whatever task the app had cleared away.
constexpr int32_t kNewClearTaskFlags = 0x10000000 | 0x00008000;
}  // namespace

void RestartAPPManager::RestartAndroidProcess() {
    JavaObject activity = engine::java::CurrentActivity();
    auto packageManager = activity.Call<JavaObject>("getPackageManager");
    auto intent =
        packageManager.Call<JavaObject>("getLaunchIntentForPackage", OSAdConfigManager::I().PackageName());
    intent.Call("setFlags", kNewClearTaskFlags);
    activity.Call("startActivity", intent.Ref());
    activity.Call("finish");
    JavaClass process("android.os.Process");
    process.CallStatic("killProcess", process.CallStatic<int32_t>("myPid"));
}

}  // namespace ASAD
