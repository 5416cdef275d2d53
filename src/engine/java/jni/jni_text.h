#pragma once
// Texts across JNI. The game's texts are UTF-8 and Java's are UTF-16; JNI's own "UTF" calls use a
// modified form that differs for characters outside the basic plane (emoji among them), so texts
// cross as UTF-16. Bytes that are not UTF-8 become U+FFFD.
#include <jni.h>

#include <string>
#include <string_view>

namespace engine::java {

/// A new local Java string; throws JavaError when the VM cannot make it.
jstring NewText(JNIEnv* env, std::string_view utf8);
/// The text of a Java string; null reads as empty.
std::string TextOf(JNIEnv* env, jstring text);

}  // namespace engine::java
