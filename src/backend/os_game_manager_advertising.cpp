// The advertising id, asked of the platform anew for every backend request.
#include <exception>

#include "backend/message_envelope.h"
#include "backend/os_game_manager.h"
#include "engine/java/java_interop.h"
#include "engine/platform/log.h"

namespace {

constexpr const char* kAdvertisingIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

}  // namespace

std::string OSGameManager::GetAdvertisingId() {
    // A missing ad-id service throws on the Java side. That must not fail the request it is
    // stamped into, or a device without the service could never log in: it counts as no info.
    try {
        engine::java::JavaObject activity = engine::java::CurrentActivity();
        engine::java::JavaObject info =
            engine::java::JavaClass(kAdvertisingIdClient)
                .CallStatic<engine::java::JavaObject>("getAdvertisingIdInfo", activity.Ref());
        if (!info) return MessageEnvelope::AdvertisingIdOf(std::nullopt);
        return MessageEnvelope::AdvertisingIdOf(info.Call<std::string>("getId"));
    } catch (const std::exception& e) {
        engine::Log::Warn("advertising id lookup failed: {}", e.what());
        return MessageEnvelope::AdvertisingIdOf(std::nullopt);
    }
}
