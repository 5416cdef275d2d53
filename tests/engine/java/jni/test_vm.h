#pragma once
// The one Java VM of a test binary, started on first use with the engine's classes and the test's
// own on the class path. A process cannot start a second VM after destroying one, so it is kept
// until the process ends.
#include <sstream>
#include <string>
#include <vector>

#include "engine/java/jni/java_vm.h"

namespace jni_test {

inline JavaVM* TestVm() {
    static engine::java::JavaVm* vm = [] {
        engine::java::JavaVm::Options options;
        std::stringstream path(TJ_JNI_CLASS_PATH);
        for (std::string part; std::getline(path, part, ':');) options.classPath.push_back(part);
        options.library = TJ_JVM_LIBRARY;
        // -Xrs: the VM leaves the process's signals (interrupt, quit) to the test runner. When
        // changing the runtime, add -Xcheck:jni here: it reports a misused JNI call at once (it
        // also warns that the sanitizer took over its signal handlers, which does no harm).
        options.vmOptions = {"-Xrs", "-Xmx64m", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
        return engine::java::JavaVm::AttachOrStart(options).release();
    }();
    return vm->Vm();
}

}  // namespace jni_test
