/*
 * Finds a Java VM already running in the process, or loads the VM library and starts one.
 * AttachOrStart asks RunningVm first, and only when that yields null does it pick a library, build
 * the option list and create the VM. The flag given to the constructor records which way was
 * taken, and the destructor acts on it.
 */
#include "engine/java/jni/java_vm.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/java/java_interop.h"

namespace engine::java {
namespace {

using GetCreatedVms = jint (*)(JavaVM**, jsize, jsize*);
using CreateVm = jint (*)(JavaVM**, void**, void*);

// A VM already in the process, whoever loaded its library: the symbol is looked up in what is
// loaded, without loading anything.
JavaVM* RunningVm() {
    auto getCreated = reinterpret_cast<GetCreatedVms>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    JavaVM* running = nullptr;
    jsize count = 0;
    // The call also succeeds with no VM at all, so the count decides.
    if (getCreated && getCreated(&running, 1, &count) == JNI_OK && count > 0) return running;
    return nullptr;
}

std::string LibraryFor(const JavaVm::Options& options) {
    if (!options.library.empty()) return options.library;
    // /opt/jdk gives /opt/jdk/lib/server/libjvm.so; a variable set to nothing counts as unset.
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
        return std::string(home) + "/lib/server/libjvm.so";
    return "libjvm.so";
}

}  // namespace

std::unique_ptr<JavaVm> JavaVm::AttachOrStart(const Options& options) {
    if (JavaVM* running = RunningVm()) return std::unique_ptr<JavaVm>(new JavaVm(running, false));

    // Never closed: a VM's library cannot be unloaded.
    const std::string library = LibraryFor(options);
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle)
        throw JavaError(fmt::format("the Java VM library {} cannot be loaded: {}", library, dlerror()));
    auto create = reinterpret_cast<CreateVm>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!create) throw JavaError(fmt::format("{} is not a Java VM library", library));

    std::string classPath = "-Djava.class.path=";
    // The entries a and b.jar give -Djava.class.path=a:b.jar.
    for (size_t i = 0; i < options.classPath.size(); ++i) classPath += (i ? ":" : "") + options.classPath[i];
    std::vector<std::string> texts{classPath};
    texts.insert(texts.end(), options.vmOptions.begin(), options.vmOptions.end());
    std::vector<JavaVMOption> vmOptions(texts.size());
    // The options point into `texts`, so it must be complete by now and stay untouched until the
    // VM is created.
    for (size_t i = 0; i < texts.size(); ++i) vmOptions[i].optionString = texts[i].data();

    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(vmOptions.size());
    init.options = vmOptions.data();
    // An option the VM does not know makes the start fail instead of being skipped.
    init.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (jint status = create(&vm, &env, &init); status != JNI_OK)
        throw JavaError(fmt::format("the Java VM did not start (JNI status {})", status));
    return std::unique_ptr<JavaVm>(new JavaVm(vm, true));
}

JavaVm::~JavaVm() {
    // Waits for the VM's own non-daemon threads to end.
    if (owned_) vm_->DestroyJavaVM();
}

}  // namespace engine::java
