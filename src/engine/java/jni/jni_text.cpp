/*
 * Both directions pass through a std::u16string, whose units match jchar in size, so its buffer is
 * handed straight to the VM.
 */
#include "engine/java/jni/jni_text.h"

#include "engine/java/java_interop.h"
#include "engine/text/utf8.h"

namespace engine::java {

jstring NewText(JNIEnv* env, std::string_view utf8) {
    std::u16string text = Utf16FromUtf8(utf8);
    jstring made =
        env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
    if (!made) {
        // The Java exception is dropped so that it isn't still pending while JavaError unwinds.
        env->ExceptionClear();
        throw JavaError("the Java VM could not make a string");
    }
    return made;
}

std::string TextOf(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The length counts UTF-16 units, so one emoji can take two.
    std::u16string chars(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(chars.size()), reinterpret_cast<jchar*>(chars.data()));
    return Utf8FromUtf16(chars);
}

}  // namespace engine::java
