#pragma once
// Decodes picture files on a worker thread ahead of need, so that the frame which first shows a
// picture only hands its pixels to GL. Texture::Load takes a file from here when it was queued: a
// file still waiting is decoded at once on the caller's thread, one being decoded is waited for.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class PicturePreloader {
public:
    /// At most this many decoded pictures wait for their upload, so memory stays bounded.
    static constexpr size_t kMaxWaiting = 3;

    /// Becomes the preloader that Texture::Load asks, until destroyed.
    PicturePreloader();
    ~PicturePreloader();
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;

    static PicturePreloader* Current();

    /// Decodes these files in order on the worker.
    void Queue(const std::vector<std::string>& files);
    /// The pixels of a queued file as Texture::ReadFile gives them, or nullopt when it was never
    /// queued, was taken already or cannot be decoded: the caller then reads the file itself (and
    /// says what is wrong).
    std::optional<TexturePixels> Take(const std::string& file);
    /// A decoded file waiting for its upload, if any.
    std::optional<std::string> NextDecoded();
    /// Files queued and not yet taken.
    size_t Outstanding();

private:
    enum class State { Waiting, Decoding, Done, Failed };
    struct Entry {
        State state = State::Waiting;
        TexturePixels pixels;
    };
    void Work();
    static std::string Key(const std::string& file);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Entry> entries_;
    std::deque<std::string> order_;
    std::deque<std::string> decoded_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
