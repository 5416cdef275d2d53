#pragma once
// A Java VM for tests and desktop experiments: the one already running in this process when there
// is one, else a new one started with the given class path and options. It destroys only a VM it
// started itself. A process can start one VM in its life: once destroyed, none can follow. The VM's
// library is loaded when a VM is started, so nothing that merely links the engine depends on it.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::java {

class JavaVm {
public:
    struct Options {
        /// Folders and jars, joined with ':' into the class path.
        std::vector<std::string> classPath;
        /// Further VM options as the java launcher takes them ("-Xrs", "-Xmx64m").
        std::vector<std::string> vmOptions;
        /// The VM's library, loaded only when no VM runs yet. Empty: the one under $JAVA_HOME, else
        /// whichever libjvm.so the loader finds.
        std::string library;
    };

    /// Attaches to the running VM or starts one. Throws JavaError when neither works.
    static std::unique_ptr<JavaVm> AttachOrStart(const Options& options);
    ~JavaVm();
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    JavaVM* Vm() const { return vm_; }
    /// Whether this object started the VM (and so will destroy it).
    bool Owns() const { return owned_; }

private:
    JavaVm(JavaVM* vm, bool owned) : vm_(vm), owned_(owned) {}
    JavaVM* vm_;
    bool owned_;
};

}  // namespace engine::java
