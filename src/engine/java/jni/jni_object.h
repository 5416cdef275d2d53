#pragma once
// A Java object the runtime hands to the game.
#include <jni.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/java/java_interop.h"
#include "engine/java/jni/jni_runtime.h"

namespace engine::java::jni {

// An object held across calls: a global reference, released when the game lets go of it.
class JniObject final : public Object {
public:
    /// `proxyId` is the number of the proxy this object is, or 0; the proxy is forgotten with it.
    JniObject(std::shared_ptr<JniRuntime::Shared> shared, jobject global, std::string className,
              jlong proxyId)
        : shared_(std::move(shared)), global_(global), className_(std::move(className)), proxyId_(proxyId) {}
    ~JniObject() override;
    JniObject(const JniObject&) = delete;
    JniObject& operator=(const JniObject&) = delete;

    jobject Global() const { return global_; }

    std::string ClassName() const override;
    Value Call(std::string_view method, const Args& args) override;

private:
    std::shared_ptr<JniRuntime::Shared> shared_;
    jobject global_;
    mutable std::once_flag named_;
    mutable std::string className_;
    jlong proxyId_;
};

}  // namespace engine::java::jni
