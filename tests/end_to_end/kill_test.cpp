// Kills the real game (the playtest driver, a child process) with SIGKILL in the middle of a run of
// frames, again and again on one data folder, and checks what a killed game leaves behind: the
// preference store opens, passes SQLite's integrity check and holds exactly the state of the last
// frame the game reported finished (or of the one it was in, when its commit had just landed), and
// the next start on the folder reaches home.
//
// What each frame committed is read without touching the game: the run that gets killed is sent as
// single-frame steps, each followed by a "prefs" command, all queued at once so the game works
// through them without waiting. The store commits at the end of every frame, so the answer to
// "prefs" after a step is exactly what that frame wrote. The game may die after the commit of a
// frame and before it answers for it; to tell that store from one holding part of a frame, the
// store counts its commits under a key of its own (TJ_PREFS_COMMIT_COUNTER). The count is also how
// the test sees that no frame writes the store twice, which would leave part of a frame on disk.
//
// TJ_LONG=1 kills 200 times instead of 10; TJ_KILL_SEED=N repeats the moments a failure printed (as
// far as the timing of a kill within its frame repeats).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "end_to_end/game_session.h"
#include "engine/platform/preference_store.h"
#include "game/level_bot.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kCommitCounter = "kill_test_commits";

int Commits(const json& prefs) { return prefs.value(kCommitCounter, 0); }

/// The playtest driver as a child process with its standard input and output on pipes.
class Child {
public:
    Child(const fs::path& binary, const fs::path& dataDir, uint64_t seed, const fs::path& errFile) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        const std::string dir = dataDir.string(), seedText = std::to_string(seed), err = errFile.string();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (errFd >= 0) ::dup2(errFd, 2);
            ::setenv("TJ_PREFS_COMMIT_COUNTER", kCommitCounter, 1);
            const std::string bin = binary.string();
            const char* argv[] = {bin.c_str(),      "--data-dir", dir.c_str(),     "--seed",
                                  seedText.c_str(), "--now",      "1767261600000", nullptr};
            ::execv(bin.c_str(), const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Child() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (in_ >= 0) ::close(in_);
        if (out_ >= 0) ::close(out_);
    }

    bool Ok() const { return pid_ > 0; }

    void Send(const std::string& lines) {
        for (size_t done = 0; done < lines.size();) {
            const ssize_t n = ::write(in_, lines.data() + done, lines.size() - done);
            if (n <= 0) return;  // the child is gone; what it answered tells the rest
            done += static_cast<size_t>(n);
        }
    }

    /// The next answer line; nullopt when the child closed its output or nothing came in time.
    std::optional<std::string> ReadLine(int timeoutMs = 120'000) {
        for (;;) {
            if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) return std::nullopt;
            char chunk[65536];
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    json Run(const json& command) {
        Send(command.dump() + "\n");
        const auto line = ReadLine();
        if (!line) return json{{"ok", false}, {"error", "no answer"}};
        return json::parse(*line, nullptr, false);
    }

    void Kill() { ::kill(pid_, SIGKILL); }
    void CloseInput() {
        ::close(in_);
        in_ = -1;
    }
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        return status;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    bool reaped_ = false;
    std::string buffer_;
};

std::string Tail(const fs::path& file, size_t bytes = 3000) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > bytes ? all.substr(all.size() - bytes) : all;
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result = std::string("cannot open: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
            result = sqlite3_errmsg(db);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            result += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

bool StepUntilHome(Child& game, int budget = 1500) {
    for (int frames = 0; frames < budget; frames += 10)
        if (game.Run({{"op", "step"}, {"frames", 10}}).value("scene", "") == "Home") return true;
    return false;
}

/// Taps where a player would: on home the play button or, now and then, some other button of
/// the home screen; in a level the level bot's choice; a close button when a window blocks these.
/// The last tap is not followed by frames, so that the run that gets killed begins with its effects.
void PlayABit(Child& game, std::mt19937_64& random, int rounds) {
    auto centre = [](const json& node) { return glm::vec2(node["x"].get<float>(), node["y"].get<float>()); };
    for (int round = 0; round < rounds; ++round) {
        if (round > 0) game.Run({{"op", "step"}, {"frames", 5 + static_cast<int>(random() % 30)}});
        const json answer = game.Run({{"op", "tree"}});
        const json& nodes = answer["nodes"];
        std::optional<glm::vec2> at;
        if (const json* next = game::LevelBot::Find(nodes, "UIGameWin/window/btnNext", true)) {
            at = centre(*next);
        } else if (answer.value("scene", "") == "Home") {
            std::vector<const json*> buttons;
            for (const json& node : nodes)
                if (node.value("tappable", false) && node.value("path", "").starts_with("UIHome/"))
                    buttons.push_back(&node);
            const json* pick = game::LevelBot::Find(nodes, "UIHome/play", true);
            if (!buttons.empty() && (!pick || random() % 6 == 0)) pick = buttons[random() % buttons.size()];
            if (pick) at = centre(*pick);
        } else {
            at = game::LevelBot::NextTap(nodes);
        }
        if (!at)
            for (const json& node : nodes)
                if (node.value("tappable", false) && node.value("path", "").find("lose") != std::string::npos)
                    at = centre(node);
        if (at) game.Run({{"op", "tap"}, {"x", at->x}, {"y", at->y}});
    }
}

struct KillOutcome {
    json lastKnown;  // the store as of the last frame whose "prefs" answer came
    int lastKnownFrame = 0;
    int lastStepFrame = 0;  // the last frame the game reported finished
    std::vector<std::pair<int, json>> history;
};

/// Queues `frames` single-frame steps, each with a "prefs" after it, and kills the game while it
/// works through them: after the answer of a chosen frame, a moment into one of the next frames.
KillOutcome KillDuringFrames(Child& game, std::mt19937_64& random, int frames) {
    KillOutcome outcome;
    const json before = game.Run({{"op", "prefs"}});
    outcome.lastKnown = before["prefs"];
    outcome.lastKnownFrame = outcome.lastStepFrame = before.value("frame", 0);
    outcome.history.emplace_back(outcome.lastKnownFrame, outcome.lastKnown);
    std::string burst;
    for (int i = 0; i < frames; ++i) burst += "{\"op\":\"step\",\"frames\":1}\n{\"op\":\"prefs\"}\n";
    const int killAfter = 2 + static_cast<int>(random() % static_cast<uint64_t>(frames - 4));
    const auto delay = std::chrono::microseconds(random() % 12'000);
    game.Send(burst);
    auto take = [&](const std::string& line) {
        const json answer = json::parse(line, nullptr, false);
        if (answer.is_discarded() || !answer.value("ok", false)) return;
        if (answer.contains("prefs")) {
            outcome.lastKnown = answer["prefs"];
            outcome.lastKnownFrame = outcome.lastStepFrame;
            outcome.history.emplace_back(outcome.lastKnownFrame, outcome.lastKnown);
        } else {
            outcome.lastStepFrame = answer.value("frame", outcome.lastStepFrame);
        }
    };
    for (int answered = 0; answered < 2 * killAfter;) {
        const auto line = game.ReadLine();
        if (!line) break;
        take(*line);
        ++answered;
    }
    std::this_thread::sleep_for(delay);
    game.Kill();
    game.Wait();
    // Everything the game wrote before it died is still in the pipe.
    while (const auto line = game.ReadLine(2000)) take(*line);
    return outcome;
}

int KillCount() {
    const char* longRun = std::getenv("TJ_LONG");
    return longRun && std::string(longRun) == "1" ? 200 : 10;
}

uint64_t BaseSeed() {
    if (const char* seed = std::getenv("TJ_KILL_SEED")) return std::strtoull(seed, nullptr, 10);
    return std::random_device{}();
}

TEST(KillTest, AKilledGameLeavesTheStoreOfItsLastFrameAndStartsAgain) {
    const char* build = std::getenv("TJ_BUILD_DIR");
    if (!build) GTEST_SKIP() << "TJ_BUILD_DIR names the build with the playtest driver";
    const fs::path binary = fs::path(build) / "playtest";
    ASSERT_TRUE(fs::exists(binary)) << binary;
    ::signal(SIGPIPE, SIG_IGN);
    const uint64_t seed = BaseSeed();
    SCOPED_TRACE("repeat with TJ_KILL_SEED=" + std::to_string(seed));
    std::mt19937_64 random(seed);
    const fs::path dir = e2e::FreshDir("kill");
    const fs::path errFile = dir.string() + ".stderr";
    const fs::path storeFile = dir / "preferences.sqlite";
    const int kills = KillCount();
    int ahead = 0, changing = 0;
    for (int life = 0; life <= kills; ++life) {
        SCOPED_TRACE("start " + std::to_string(life + 1));
        Child game(binary, dir, seed + static_cast<uint64_t>(life), errFile);
        ASSERT_TRUE(game.Ok());
        ASSERT_TRUE(StepUntilHome(game)) << "the game did not reach home after a kill\n" << Tail(errFile);
        if (life == kills) {
            game.CloseInput();
            const int status = game.Wait();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the last run did not end cleanly\n"
                                                                       << Tail(errFile);
            break;
        }
        // The long run's strength is its number of moments: it plays less between them to fit its time.
        PlayABit(game, random, 4 + static_cast<int>(random() % (kills > 50 ? 12 : 28)));
        const KillOutcome outcome = KillDuringFrames(game, random, 40 + static_cast<int>(random() % 80));

        ASSERT_EQ(IntegrityCheck(storeFile), "ok");
        std::string error;
        auto store = engine::PreferenceStore::Open(storeFile, &error);
        ASSERT_NE(store, nullptr) << error;
        for (const auto& entry : fs::directory_iterator(dir))
            ASSERT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos)
                << "the store was set aside as unreadable: " << entry.path();
        for (size_t i = 1; i < outcome.history.size(); ++i) {
            const auto& [frame, prefs] = outcome.history[i];
            const int commits = Commits(prefs) - Commits(outcome.history[i - 1].second);
            ASSERT_LE(commits, 1) << "frame " << frame << " wrote the store " << commits
                                  << " times: a kill between them leaves part of the frame";
        }
        if (outcome.history.back().second != outcome.history.front().second) ++changing;
        const json stored = json::parse(store->ToJson().dump());
        store.reset();
        if (stored == outcome.lastKnown) continue;
        if (Commits(stored) == Commits(outcome.lastKnown) + 1) {
            ++ahead;
            continue;
        }
        std::string match = "the state of no frame";
        for (const auto& [frame, prefs] : outcome.history)
            if (prefs == stored) match = "the state of frame " + std::to_string(frame);
        ADD_FAILURE() << "after a kill past frame " << outcome.lastKnownFrame
                      << " (reported finished: " << outcome.lastStepFrame << ") the store holds " << match
                      << "\nstored: " << stored.dump() << "\nlast frame: " << outcome.lastKnown.dump();
        return;
    }
    if (!HasFailure()) {
        fs::remove_all(dir);
        fs::remove(errFile);
    }
    std::printf(
        "killed %d times, %d of them in a run of frames that changed the store; %d times the store "
        "held the commit of the frame the game died in\n",
        kills, changing, ahead);
}

}  // namespace
