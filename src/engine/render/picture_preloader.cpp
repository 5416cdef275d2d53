/*
 * One worker thread and its callers share a map of entries, a queue of keys and a list of finished
 * keys, all under one mutex and one condition variable. Queue adds entries, Work decodes them with
 * the lock released, and Take removes them. Work sleeps while the finished list is full, so the
 * caller has to keep taking files for the queue to move on.
 */
#include "engine/render/picture_preloader.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

PicturePreloader* current = nullptr;

/// Reads a picture as Texture::Load would, off the GL thread.
std::optional<TexturePixels> Decode(const std::string& file) { return Texture::ReadFile(file, nullptr); }

}  // namespace

// The thread may run at once; worker_ is declared last, so the mutex, the containers and the flag
// already exist.
PicturePreloader::PicturePreloader() : worker_([this] { Work(); }) { current = this; }

PicturePreloader::~PicturePreloader() {
    if (current == this) current = nullptr;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Waits out a decode in progress; files still queued are dropped.
    worker_.join();
}

PicturePreloader* PicturePreloader::Current() { return current; }

// Purely textual: "a/./b.png" and "a/x/../b.png" both give "a/b.png", while a relative and an
// absolute path to one file stay different.
std::string PicturePreloader::Key(const std::string& file) {
    return std::filesystem::path(file).lexically_normal().string();
}

void PicturePreloader::Queue(const std::vector<std::string>& files) {
    {
        std::lock_guard lock(mutex_);
        for (const std::string& file : files) {
            std::string key = Key(file);
            if (entries_.emplace(key, Entry{}).second) order_.push_back(std::move(key));
        }
    }
    changed_.notify_all();
}

void PicturePreloader::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Failed files count towards the limit too: after three untaken results the worker sleeps
        // until Take removes one.
        changed_.wait(lock,
                      [this] { return stopping_ || (!order_.empty() && decoded_.size() < kMaxWaiting); });
        if (stopping_) return;
        std::string key = std::move(order_.front());
        order_.pop_front();
        auto it = entries_.find(key);
        // Taken (and decoded by its taker) before the worker came to it.
        if (it == entries_.end() || it->second.state != State::Waiting) continue;
        // Marked before unlocking, so that Take waits for this decode instead of starting a second
        // one.
        it->second.state = State::Decoding;
        lock.unlock();
        std::optional<TexturePixels> pixels = Decode(key);
        lock.lock();
        it = entries_.find(key);
        if (it != entries_.end()) {
            it->second.state = pixels ? State::Done : State::Failed;
            if (pixels) it->second.pixels = std::move(*pixels);
            decoded_.push_back(key);
        }
        changed_.notify_all();
    }
}

std::optional<TexturePixels> PicturePreloader::Take(const std::string& file) {
    const std::string key = Key(file);
    std::unique_lock lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    if (it->second.state == State::Waiting) {
        // Needed before the worker came to it: decoding here is quicker than waiting in line.
        it->second.state = State::Decoding;
        lock.unlock();
        std::optional<TexturePixels> pixels = Decode(key);
        lock.lock();
        entries_.erase(key);
        lock.unlock();
        changed_.notify_all();
        return pixels;
    }
    // The entry is looked up afresh on each wake, since the map may change while the lock is
    // released.
    changed_.wait(lock, [&] {
        auto found = entries_.find(key);
        return found == entries_.end() || found->second.state != State::Decoding;
    });
    it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    std::optional<TexturePixels> pixels;
    if (it->second.state == State::Done) pixels = std::move(it->second.pixels);
    entries_.erase(it);
    decoded_.erase(std::remove(decoded_.begin(), decoded_.end(), key), decoded_.end());
    lock.unlock();
    changed_.notify_all();
    return pixels;
}

std::optional<std::string> PicturePreloader::NextDecoded() {
    std::lock_guard lock(mutex_);
    if (decoded_.empty()) return std::nullopt;
    // Only a look: the same key comes back until Take removes it.
    return decoded_.front();
}

size_t PicturePreloader::Outstanding() {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace engine
