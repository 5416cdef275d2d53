#pragma once
// A general download component: each call starts a routine on the component's own node that sends
// one request, waits for its answer and reports to the callback. The node does not survive a scene
// change, and routines still waiting then end without calling back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/web/downloaded_assets.h"
#include "app/web/web_outcome.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

class C_WebRequest : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "C_WebRequest";
    static constexpr uint32_t kNoChecksum = 4294967295u;

    using RequestCallback = std::function<void(const std::shared_ptr<FinishedRequest>&)>;
    using TextureCallback = std::function<void(std::optional<DownloadedTexture>)>;
    using BundleCallback = std::function<void(std::optional<DownloadedBundle>)>;
    using AudioCallback = std::function<void(std::shared_ptr<engine::AudioClip>, AudioEncoding)>;
    using UploadCallback = std::function<void(bool)>;

    /// The component of this scene, made on a node of its own when there is none yet.
    static C_WebRequest& Instance();

    void Get(std::string url, RequestCallback callback);
    /// On success the body replaces the file; a failed download leaves the file as it was.
    void DownloadFile(std::string url, std::string downloadFilePathAndName, RequestCallback callback);
    void GetTexture(std::string url, TextureCallback callback);
    void GetBundle(std::string url, BundleCallback callback);
    /// Calls back only when the sound arrived; the clip is null when its bytes cannot be decoded.
    void GetAudioClip(std::string url, AudioEncoding encoding, AudioCallback callback);
    void Post(std::string serverURL, std::vector<engine::FormPart> lstformData, RequestCallback callback);
    /// Sends the bytes as they are, with no content type, in a PUT to the address.
    void UploadByPut(std::string url, std::string contentBytes, UploadCallback callback);

    static void Describe(engine::TypeInfo<C_WebRequest>&) {}

private:
    engine::Routine RunRequest(engine::WebRequest request, RequestCallback callback, bool release,
                               std::string saveTo);
    engine::Routine RunTexture(std::string url, TextureCallback callback);
    engine::Routine RunBundle(std::string url, BundleCallback callback);
    engine::Routine RunAudio(std::string url, AudioEncoding encoding, AudioCallback callback);
    engine::Routine RunUpload(engine::WebRequest request, UploadCallback callback);

    static inline engine::Ref<C_WebRequest> instance;
};
