// The real game on damaged input, seeded: saved records spoilt one at a time, tables and start-up
// settings spoilt in a copy of the assets, and backend answers spoilt on their way to the game. The
// game must not crash, must get home and into a level, must report nothing but what it could not
// read, and must keep every record the damage did not touch.
//
// A case is a part and a seed: the seed picks what is spoilt and how. A failure prints both and
// the damage; TJ_FUZZ_PART (records, tables or backend) with TJ_FUZZ_SEED repeats one case alone,
// and TJ_LONG=1 runs many more seeds.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/http/backend_endpoints.h"
#include "backend/records/device_info.h"
#include "end_to_end/fuzz_damage.h"
#include "end_to_end/game_session.h"
#include "engine/net/aes_ecb.h"
#include "engine/net/base64.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "standins/demo_backend/demo_backend.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using fuzz::Damage;

bool LongRun() {
    const char* flag = std::getenv("TJ_LONG");
    return flag && std::string(flag) == "1";
}

/// The seeds of a part: the one asked for, or `shortCount` (`longCount` in the long form) from 0.
std::vector<uint64_t> Seeds(const std::string& part, uint64_t shortCount, uint64_t longCount) {
    const char* only = std::getenv("TJ_FUZZ_PART");
    const char* seed = std::getenv("TJ_FUZZ_SEED");
    if (seed) {
        if (only && part != only) return {};
        return {std::strtoull(seed, nullptr, 10)};
    }
    if (only && part != only) return {};
    std::vector<uint64_t> seeds;
    for (uint64_t i = 0; i < (LongRun() ? longCount : shortCount); ++i) seeds.push_back(i);
    return seeds;
}

std::string Repeat(const std::string& part, uint64_t seed) {
    return "repeat with TJ_FUZZ_PART=" + part + " TJ_FUZZ_SEED=" + std::to_string(seed);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::remove(file);  // a link to the shipped file is replaced, never written through
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The names by which a screen offers a way out; a tutorial that holds the screen is left by doing
/// what it points at.
bool IsWayOut(const std::string& path) {
    static const char* const kNames[] = {"close",   "btnClose", "closeBtn", "BtnClose", "back",  "btnBack",
                                         "btnHome", "mapBtn",   "cancel",   "done",     "btnNo", "btnGain"};
    const std::string name = path.substr(path.rfind('/') + 1);
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames) ||
           path.find("UIGuideTutorial/") != std::string::npos || path.ends_with("UIGameTutorialTips/touch");
}

std::string Scene(Session& game) { return game.Run({{"op", "step"}, {"frames", 1}}).value("scene", ""); }

/// Closes what covers the home screen (a tutorial is followed where it points) and taps play;
/// false when no level opened within the budget.
bool IntoLevel(Session& game, int budget = 2400) {
    for (int frames = 0; frames < budget; frames += 20) {
        if (Scene(game) == "Game") return true;
        const json nodes = game.Tree();
        if (TapNode(game, nodes, "UIHome/play")) {
            if (StepUntilScene(game, "Game", 400)) return true;
            continue;
        }
        const json* way = nullptr;
        for (const json& node : nodes)
            if (node.value("tappable", false) && IsWayOut(node["path"].get<std::string>())) way = &node;
        if (way) game.Tap((*way)["x"].get<double>(), (*way)["y"].get<double>());
        game.Step(20);
    }
    return false;
}

/// Taps ways out (a level is left through its settings window) until home shows its play button;
/// false when it did not within the budget.
bool BackHome(Session& game, int budget = 2400) {
    for (int frames = 0; frames < budget; frames += 20) {
        const std::string scene = Scene(game);
        const json nodes = game.Tree();
        if (scene == "Home" && game::LevelBot::Find(nodes, "UIHome/play", true)) return true;
        const json* way = nullptr;
        for (const json& node : nodes)
            if (node.value("tappable", false) && IsWayOut(node["path"].get<std::string>())) way = &node;
        if (way)
            game.Tap((*way)["x"].get<double>(), (*way)["y"].get<double>());
        else if (!TapNode(game, nodes, "UIGameWin/window/btnNext") && scene == "Game")
            TapNode(game, nodes, "TopRoot/settingbtn");
        game.Step(20);
    }
    return false;
}

/// The scene and what takes taps in it, for a report.
std::string Screen(Session& game) {
    std::string text = " in the " + Scene(game) + " scene, where these take taps:";
    for (const json& node : game.Tree())
        if (node.value("tappable", false)) text += "\n  " + node["path"].get<std::string>();
    return text;
}

/// Plays the level as a sensible player for about `frames` frames, or until it is won.
void PlayLevel(Session& game, int frames) {
    for (int played = 0; played < frames; played += 22) {
        const json nodes = game.Tree();
        if (game::LevelBot::LevelWon(nodes)) return;
        if (auto at = game::LevelBot::NextTap(nodes)) game.Tap(at->x, at->y);
        game.Step(20);
    }
}

/// A copy of a data folder (the preference store and the demo backend's ledger).
fs::path CopyData(const fs::path& from, const std::string& name) {
    const fs::path dir = FreshDir(name);
    fs::copy(from, dir / "data", fs::copy_options::recursive);
    return dir;
}

/// What one start on a data folder went through.
struct Outcome {
    std::string failure;
    json atHome;  // the store once home had settled
    json problems;
};

/// Starts the game on the folder, lets home settle, takes the store, plays into a level and some
/// frames of it; with `backHome` also returns home.
Outcome PlayOn(const fs::path& dir, uint64_t seed, const std::optional<fs::path>& assets = std::nullopt,
               const std::optional<game::Settings>& settings = std::nullopt) {
    engine::Problems::Clear();
    Outcome outcome;
    Session game(dir / "data", seed, "", std::nullopt, settings, assets);
    if (!game.Ok()) {
        outcome.failure = "the game did not start";
        return outcome;
    }
    if (!StepUntilScene(game, "Home", 3000)) {
        outcome.failure = "the game never reached home";
    } else {
        game.Step(30);
        outcome.atHome = game.Prefs();
        if (!IntoLevel(game))
            outcome.failure = "no level opened from home";
        else
            PlayLevel(game, 120);
    }
    outcome.problems = game.Stats()["problems"];
    return outcome;
}

/// The members of two record texts that differ, by name; the whole value when either is no
/// JSON object.
std::set<std::string> Differences(const json& a, const json& b) {
    std::set<std::string> names;
    if (a == b) return names;
    const json ja = a.is_string() ? json::parse(a.get<std::string>(), nullptr, false) : json();
    const json jb = b.is_string() ? json::parse(b.get<std::string>(), nullptr, false) : json();
    if (!ja.is_object() || !jb.is_object()) return {"*"};
    for (const auto& [key, value] : ja.items())
        if (!jb.contains(key) || jb[key] != value) names.insert(key);
    for (const auto& [key, value] : jb.items())
        if (!ja.contains(key)) names.insert(key);
    return names;
}

/// Keys of `after` whose values differ from `reference` in members that do not differ between two
/// runs on the same undamaged store (`noise`); the damaged key and the texts kept aside as
/// damaged are left out.
std::string RecordsChanged(const json& reference, const json& after,
                           const std::map<std::string, std::set<std::string>>& noise,
                           const std::string& damagedKey) {
    std::string report;
    for (const auto& [key, value] : reference.items()) {
        if (key == damagedKey) continue;
        if (!after.contains(key)) {
            report += "\n  " + key + " is gone (was " + value.dump().substr(0, 200) + ")";
            continue;
        }
        const auto it = noise.find(key);
        for (const std::string& member : Differences(value, after[key]))
            if (it == noise.end() || (!it->second.contains(member) && !it->second.contains("*")))
                report += "\n  " + key + (member == "*" ? "" : "." + member) + " changed:\n    " +
                          value.dump().substr(0, 300) + "\n    " + after[key].dump().substr(0, 300);
    }
    for (const auto& [key, value] : after.items())
        if (!reference.contains(key) && key != damagedKey && !key.starts_with(damagedKey + ".damaged-"))
            report += "\n  " + key + " is new: " + value.dump().substr(0, 200);
    return report;
}

/// Problems besides those that name `allowed` (or any, when `allowed` is empty).
std::string OtherProblems(const json& problems, const std::vector<std::string>& allowed) {
    std::string report;
    for (const json& problem : problems) {
        const std::string text = problem.get<std::string>();
        bool named = false;
        for (const std::string& word : allowed) named = named || text.find(word) != std::string::npos;
        if (!named) report += "\n  " + text;
    }
    return report;
}

/// A store worth spoiling: a first start, a level won and the next one begun, home again.
fs::path RealisticStore() {
    static const fs::path dir = [] {
        const fs::path base = FreshDir("fuzz-base");
        engine::Problems::Clear();
        Session game(base / "data", 11, "");
        EXPECT_TRUE(StepUntilScene(game, "Home", 3000));
        EXPECT_TRUE(IntoLevel(game));
        EXPECT_TRUE(game.WinLevel(6000)) << "the first level was not won";
        EXPECT_TRUE(BackHome(game));
        return base / "data";
    }();
    // Gone with the test program.
    static const struct Remover {
        fs::path folder;
        ~Remover() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } remover{dir.parent_path()};
    return dir;
}

/// The members that differ between two runs on the same store, by key: what the clock and the
/// threads of the backend decide rather than the store.
std::map<std::string, std::set<std::string>> Noise(const json& a, const json& b) {
    std::map<std::string, std::set<std::string>> noise;
    for (const auto& [key, value] : a.items())
        if (b.contains(key)) noise[key] = Differences(value, b[key]);
    return noise;
}

/// Two runs on the undamaged store: the store at home, the members that differ between the runs,
/// and what either reported, which a damaged run may report too.
struct Reference {
    json atHome;
    std::map<std::string, std::set<std::string>> noise;
    std::vector<std::string> problems;
};

const Reference& TheReference() {
    static const Reference reference = [] {
        Reference made;
        const fs::path one = CopyData(RealisticStore(), "fuzz-reference-1");
        const fs::path two = CopyData(RealisticStore(), "fuzz-reference-2");
        const Outcome first = PlayOn(one, 5), second = PlayOn(two, 5);
        EXPECT_EQ(first.failure, "");
        EXPECT_EQ(second.failure, "");
        made.atHome = first.atHome;
        made.noise = Noise(first.atHome, second.atHome);
        for (const Outcome* outcome : {&first, &second})
            for (const json& problem : outcome->problems) made.problems.push_back(problem.get<std::string>());
        // Reported here once; what the undamaged game reports is the other tests' to catch.
        if (!made.problems.empty())
            std::printf("note: the undamaged game reports %s\n", json(made.problems).dump().c_str());
        fs::remove_all(one);
        fs::remove_all(two);
        return made;
    }();
    return reference;
}

/// A run on the realistic store with one key deleted, once for each key.
const Outcome& WithoutKey(const std::string& key) {
    static std::map<std::string, Outcome> runs;
    if (auto found = runs.find(key); found != runs.end()) return found->second;
    const fs::path dir = CopyData(RealisticStore(), "fuzz-without");
    {
        std::string error;
        auto store = engine::PreferenceStore::Open(dir / "data" / "preferences.sqlite", &error);
        EXPECT_NE(store, nullptr) << error;
        if (store) store->DeleteKey(key);
    }
    const Outcome& outcome = runs[key] = PlayOn(dir, 5);
    fs::remove_all(dir);
    return outcome;
}

/// Replaces one value of the store in a folder with spoilt bytes or a value of another type.
Damage SpoilRecord(const fs::path& storeFile, const std::string& key, std::mt19937_64& random) {
    std::string error;
    auto store = engine::PreferenceStore::Open(storeFile, &error);
    EXPECT_NE(store, nullptr) << error;
    if (!store) return {};
    const auto value = store->Get(key);
    const std::string text =
        value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
    Damage damage;
    // Now and then the stored type itself is wrong.
    if (random() % 12 == 0) {
        const int number = std::vector<int>{0, -1, INT_MAX, INT_MIN}[random() % 4];
        if (random() % 2) {
            store->SetInt(key, number);
            damage.what = "stored as the int " + std::to_string(number);
        } else {
            store->SetFloat(key, -2.5e30f);
            damage.what = "stored as a float";
        }
    } else {
        damage = fuzz::Spoil(random, text, fuzz::TextKind(random() % size_t(fuzz::TextKind::Count)));
        store->SetString(key, damage.bytes);
    }
    store->Commit();
    return damage;
}

TEST(FuzzTest, AStoredValueThatIsNotUtf8IsAnsweredAsOneLine) {
    const fs::path dir = fs::path(::testing::TempDir()) / "fuzz_not_utf8";
    fs::remove_all(dir);
    e2e::Session game(dir, 5, "Home");
    ASSERT_TRUE(game.Ok());
    game.Host().Prefs().SetString("spoilt", std::string("a\xff\xfe b", 5));
    const std::string answer = game.Handle(R"({"op":"prefs"})");
    ASSERT_EQ(answer.find('\n'), std::string::npos);
    const json parsed = json::parse(answer);
    EXPECT_TRUE(parsed.value("ok", false));
    EXPECT_TRUE(parsed["prefs"].contains("spoilt"));
}

TEST(FuzzTest, ASpoiltSavedRecordLeavesTheOthersAndTheGamePlays) {
    const fs::path base = RealisticStore();
    const Reference& reference = TheReference();
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> keys;
    {
        std::string error;
        auto store = engine::PreferenceStore::Open(base / "preferences.sqlite", &error);
        ASSERT_NE(store, nullptr) << error;
        const json all = store->ToJson();
        for (const auto& [key, value] : all.items()) keys.push_back(key);
    }
    ASSERT_GE(keys.size(), 5u);
    // Each key in turn, and in the long form many times over.
    for (const uint64_t seed : Seeds("records", keys.size(), keys.size() * 24)) {
        const std::string key = keys[seed % keys.size()];
        std::mt19937_64 random(seed * 7919 + 3);
        const fs::path dir = CopyData(base, "fuzz-record-" + std::to_string(seed));
        const Damage damage = SpoilRecord(dir / "data" / "preferences.sqlite", key, random);
        const std::string label = "records seed " + std::to_string(seed) + " (" + Repeat("records", seed) +
                                  "): " + key + " " + damage.what;
        const Outcome outcome = PlayOn(dir, 5);
        EXPECT_EQ(outcome.failure, "") << label;
        if (outcome.failure.empty()) {
            // Another device id is another device to the backend: it logs in afresh.
            json atHome = outcome.atHome;
            if (key.starts_with("desktop_host_") && reference.atHome.contains("OSOSDataSave"))
                atHome["OSOSDataSave"] = reference.atHome["OSOSDataSave"];
            std::string changed = RecordsChanged(reference.atHome, atHome, reference.noise, key);
            // A record that cannot be read counts as never written (the save layer keeps its
            // defaults): what follows from that alone, as a new game day after a lost day stamp,
            // is no loss the damage caused.
            if (!changed.empty() &&
                RecordsChanged(WithoutKey(key).atHome, atHome, reference.noise, key).empty())
                changed.clear();
            EXPECT_EQ(changed, "") << label << ": other records changed";
        }
        // The save layer's own report of the record it set aside is no problem of the game's.
        std::vector<std::string> allowed = reference.problems;
        allowed.push_back(key);
        const std::string problems = OtherProblems(outcome.problems, allowed);
        EXPECT_EQ(problems, "") << label << ": problems";
        fs::remove_all(dir);
    }
}

/// A copy of the built assets in which the tables and the settings read at start are files of
/// their own, and everything else links to the build.
fs::path AssetCopy(const std::string& name) {
    static const std::set<std::string> kCopied = {"CsvLoader", "OSAdConfig", "i18n"};
    const fs::path built = game::ExecutableDir() / "assets";
    const fs::path dir = FreshDir(name);
    for (const auto& entry : fs::directory_iterator(built))
        if (entry.path().filename() != "data")
            fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
    const fs::path source = fs::canonical(built / "data");
    fs::create_directory(dir / "data");
    for (const auto& entry : fs::directory_iterator(source)) {
        const fs::path to = dir / "data" / entry.path().filename();
        if (kCopied.contains(entry.path().filename().string()))
            fs::copy(entry.path(), to, fs::copy_options::recursive);
        else
            fs::create_directory_symlink(entry.path(), to);
    }
    return dir;
}

/// The tables and settings the game reads as it starts and plays, below the asset folder.
const std::vector<std::string> kTables = {"CsvLoader/CSVRoot/CSVLevel.csv",
                                          "CsvLoader/CSVRoot/CSVTask.csv",
                                          "CsvLoader/CSVRoot/CSVQuest.csv",
                                          "CsvLoader/CSVRoot/CSVFruitEffect.csv",
                                          "CsvLoader/CSVRoot/CSVHouseInfo.csv",
                                          "CsvLoader/CSVRoot/CSVRoot.json",
                                          "OSAdConfig/OSAdConfig.json",
                                          "i18n/I18nConfig.json",
                                          "i18n/LangWord.csv",
                                          "i18n/LangSection.txt"};

TEST(FuzzTest, ASpoiltTableIsReportedByNameAndTheRecordsStay) {
    const fs::path base = RealisticStore();
    const Reference& reference = TheReference();
    ASSERT_FALSE(HasFailure());
    const fs::path shipped = fs::canonical(game::ExecutableDir() / "assets" / "data");
    for (const uint64_t seed : Seeds("tables", kTables.size(), kTables.size() * 30)) {
        const std::string& table = kTables[seed % kTables.size()];
        std::mt19937_64 random(seed * 104729 + 5);
        const std::string text = ReadFile(shipped / table);
        const Damage damage =
            table.ends_with(".csv")
                ? fuzz::SpoilTable(random, text, fuzz::TableKind(random() % size_t(fuzz::TableKind::Count)))
                : fuzz::Spoil(random, text, fuzz::TextKind(random() % size_t(fuzz::TextKind::Count)));
        const std::string label = "tables seed " + std::to_string(seed) + " (" + Repeat("tables", seed) +
                                  "): " + table + " " + damage.what;
        const fs::path assets = AssetCopy("fuzz-assets-" + std::to_string(seed));
        WriteFile(assets / "data" / table, damage.bytes);
        const fs::path dir = CopyData(base, "fuzz-table-" + std::to_string(seed));
        const Outcome outcome = PlayOn(dir, 5, assets);
        EXPECT_EQ(outcome.failure, "") << label;
        if (outcome.failure.empty()) {
            const std::string changed = RecordsChanged(reference.atHome, outcome.atHome, reference.noise, "");
            EXPECT_EQ(changed, "") << label << ": records changed";
        }
        // When the game reports anything, one report names the file it could not use; what
        // follows from the loss (texts missing, say) may be reported besides. The root of the
        // tables names them: a bad entry in it is reported as the table it lost.
        const std::string stem = fs::path(table).stem().string();
        std::vector<std::string> allowed = reference.problems;
        allowed.push_back(stem == "CSVRoot" ? "Table CSV" : stem);
        const std::string reported = OtherProblems(outcome.problems, reference.problems);
        if (!reported.empty())
            EXPECT_NE(OtherProblems(outcome.problems, allowed), reported)
                << label << ": nothing reported names " << stem << ":" << reported;
        fs::remove_all(dir);
        fs::remove_all(assets);
    }
}

/// How the answers of the backend are spoilt on their way: the sealed body cut, flipped, emptied
/// or blown up, the status changed, or the message inside opened and its data spoilt.
enum class AnswerKind {
    Truncate,
    Flip,
    Empty,
    Huge,
    Status,
    Page,
    WrongKind,
    Number,
    Drop,
    Deep,
    Code,
    Count
};

const char* Name(AnswerKind kind) {
    static const char* const kNames[] = {"truncated",
                                         "bytes flipped",
                                         "empty",
                                         "huge",
                                         "another status",
                                         "a web page",
                                         "data of the wrong kind",
                                         "a huge or negative number in the data",
                                         "data members dropped",
                                         "data nested deeply",
                                         "another answer code"};
    return kNames[int(kind)];
}

/// Answers the game cannot read at all, as opposed to readable answers that say odd things.
bool Unreadable(AnswerKind kind) { return kind <= AnswerKind::Page; }

/// A server between the game and the demo backend: passes every call on and, while a plan is set,
/// spoils the answers of its path (or of every path).
class SpoilingProxy {
public:
    struct Plan {
        AnswerKind kind = AnswerKind::Truncate;
        std::string path;  // empty: every path
        uint64_t seed = 0;
    };

    SpoilingProxy(const BackendEndpoints& target) : keys_(target.keys) {
        const std::string url = target.baseUrl;
        const size_t colon = url.rfind(':');
        targetPort_ = std::stoi(url.substr(colon + 1));
        auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~SpoilingProxy() {
        server_.stop();
        thread_.join();
    }

    /// The endpoints through this proxy.
    game::Settings Settings() const {
        game::Settings settings;
        settings.backend = "remote";
        settings.baseUrl = settings.pushUrl = "http://127.0.0.1:" + std::to_string(port_);
        settings.aesKey = keys_.aesKey;
        settings.signSalt = keys_.signSalt;
        return settings;
    }

    void SetPlan(std::optional<Plan> plan) {
        std::lock_guard lock(mutex_);
        plan_ = std::move(plan);
        if (plan_) random_.seed(plan_->seed);
        spoilt_ = 0;
    }
    int Spoilt() const {
        std::lock_guard lock(mutex_);
        return spoilt_;
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& response) {
        httplib::Client client("127.0.0.1", targetPort_);
        client.set_read_timeout(20);
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers)
            if (name != "Host" && name != "Content-Length" && name != "REMOTE_ADDR" &&
                name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
                headers.emplace(name, value);
        const std::string type = request.get_header_value("Content-Type");
        httplib::Result result = request.method == "POST" ? client.Post(request.target, headers, request.body,
                                                                        type.empty() ? "text/plain" : type)
                                                          : client.Get(request.target, headers);
        if (!result) {
            response.status = 502;
            return;
        }
        response.status = result->status;
        std::string body = result->body;
        std::string contentType = result->get_header_value("Content-Type");
        {
            std::lock_guard lock(mutex_);
            if (plan_ && (plan_->path.empty() || plan_->path == request.path)) {
                Spoil(body, response.status);
                ++spoilt_;
            }
        }
        response.set_content(body, contentType.empty() ? "application/json" : contentType);
    }

    // Runs under the lock.
    void Spoil(std::string& body, int& status) {
        std::mt19937_64& random = random_;
        switch (plan_->kind) {
            case AnswerKind::Truncate:
                body.resize(fuzz::Pick(random, body.size()));
                return;
            case AnswerKind::Flip:
                for (int i = 0; i < 3 && !body.empty(); ++i)
                    body[fuzz::Pick(random, body.size())] ^= char(1 << fuzz::Pick(random, 8));
                return;
            case AnswerKind::Empty:
                body.clear();
                return;
            case AnswerKind::Huge:
                body = std::string(size_t{8} << 20, 'A');
                return;
            case AnswerKind::Status:
                // None of them a success with its body. A status below 400 counts as an answer (a
                // redirect that was not followed included), so a 204 or a 301 comes with nothing.
                status = std::vector<int>{
                    204, 301, 400, 401, 403, 404, 418, 500, 502, 503}[fuzz::Pick(random, 10)];
                if (status < 400 || random() % 2) body.clear();
                return;
            case AnswerKind::Page:
                body = "<html><body>Service unavailable</body></html>";
                return;
            default:
                break;
        }
        // The message inside: opened with the deployment's key, spoilt and sealed again.
        const auto cipher = engine::Base64::Decode(body);
        const auto clear = cipher ? engine::AesEcb::Decrypt(*cipher, keys_.aesKey) : std::nullopt;
        fuzz::Json message = clear ? fuzz::Json::parse(*clear, nullptr, false) : fuzz::Json();
        if (!message.is_object()) return;  // a picture, say: left as it is
        std::string text;
        if (plan_->kind == AnswerKind::Code) {
            message["code"] =
                std::vector<fuzz::Json>{"", "2001", "5000", 2000, nullptr, "-1"}[fuzz::Pick(random, 6)];
            text = message.dump();
        } else if (plan_->kind == AnswerKind::Deep) {
            // Written as text: a server thread's stack is no place to walk a deep value.
            message["data"] = "@nested@";
            text = message.dump();
            const int depth = std::vector<int>{65, 200, 5000, 100'000}[fuzz::Pick(random, 4)];
            text.replace(text.find("\"@nested@\""), 10, fuzz::Nested(depth, fuzz::Pick(random, 2) == 0));
        } else {
            const fuzz::TextKind kind = plan_->kind == AnswerKind::WrongKind ? fuzz::TextKind::WrongKind
                                        : plan_->kind == AnswerKind::Number  ? fuzz::TextKind::Number
                                                                             : fuzz::TextKind::Drop;
            const std::string data = message.contains("data") ? message["data"].dump() : "{}";
            message["data"] = fuzz::Json::parse(fuzz::Spoil(random, data, kind).bytes, nullptr, false);
            text = message.dump();
        }
        const auto sealed = engine::AesEcb::Encrypt(text, keys_.aesKey);
        if (sealed) body = engine::Base64::Encode(*sealed);
    }

    EnvelopeKeys keys_;
    int targetPort_ = 0;
    int port_ = 0;
    httplib::Server server_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::optional<Plan> plan_;
    std::mt19937_64 random_;
    int spoilt_ = 0;
};

/// The paths whose answers a case may spoil; empty is every path.
const std::vector<std::string> kPaths = {"",
                                         "",
                                         "/user/login",
                                         "/user/info",
                                         "/st",
                                         "/reward/imp",
                                         "/withdrawal/info",
                                         "/withdrawal/record",
                                         "/withdrawal/obtain",
                                         "/withdrawal/order/query",
                                         "/common/productReferral/get"};

/// The earning state's members that only an answer of the backend may change.
json Books(const json& prefs) {
    const json record = EarningRecord(prefs);
    if (!record.is_object()) return json();
    json books;
    for (const char* member :
         {"access_token", "udCoin", "udAmount", "withdrawalCount", "aDStrategyResponseData", "isLogin"})
        books[member] = record.value(member, json());
    return books;
}

/// From home: a video in the treasure box, the cash-out screen, then some frames of a level; home
/// again after each. Empty, or what got stuck.
std::string EarnAndCashOut(Session& game) {
    if (TapWhenReady(game, "rightColumn/right/crashBtn/face", 120)) {
        if (TapWhenReady(game, "UIAward/window/getBtn", 240)) game.Step(240);
        if (!BackHome(game)) return "stuck after the treasure box" + Screen(game);
    }
    if (TapWhenReady(game, "UISDKRpInfoRoot/btnWithdraw", 120)) {
        game.Step(180);
        if (!BackHome(game)) return "stuck after the cash-out screen" + Screen(game);
    }
    if (!IntoLevel(game)) return "no level opened from home" + Screen(game);
    PlayLevel(game, 240);
    if (!BackHome(game)) return "stuck after the level" + Screen(game);
    return "";
}

TEST(FuzzTest, SpoiltBackendAnswersLeaveNoStuckScreenAndTheBooksAsTheyWere) {
    const std::vector<uint64_t> seeds = Seeds("backend", 3, 120);
    if (seeds.empty()) GTEST_SKIP() << "another part was asked for";
    const fs::path root = FreshDir("fuzz-backend");
    DemoBackend server;
    std::string why;
    ASSERT_TRUE(server.Start(root / "server", {}, &why)) << why;
    SpoilingProxy proxy(server.Endpoints());
    const game::Settings settings = proxy.Settings();
    // A player who logged in, watched a video and played a little. What the undamaged game
    // reports is the other tests' to catch.
    const fs::path base = root / "base";
    std::vector<std::string> known;
    {
        engine::Problems::Clear();
        Session game(base / "data", 13, "", std::nullopt, settings);
        ASSERT_TRUE(StepUntilScene(game, "Home", 3000));
        game.Step(90);
        ASSERT_EQ(EarnAndCashOut(game), "");
        ASSERT_TRUE(Books(game.Prefs()).value("isLogin", false)) << "the first run did not log in";
        const json problems = game.Stats()["problems"];
        for (const json& problem : problems) known.push_back(problem.get<std::string>());
        if (!known.empty()) std::printf("note: the undamaged game reports %s\n", json(known).dump().c_str());
    }
    for (const uint64_t seed : seeds) {
        std::mt19937_64 random(seed * 15485863 + 11);
        SpoilingProxy::Plan plan;
        plan.kind = AnswerKind(random() % size_t(AnswerKind::Count));
        plan.path = kPaths[seed % kPaths.size()];  // the short form spoils every path first
        plan.seed = random();
        const std::string label = "backend seed " + std::to_string(seed) + " (" + Repeat("backend", seed) +
                                  "): " + "answers of " + (plan.path.empty() ? "every path" : plan.path) +
                                  " " + Name(plan.kind);
        const fs::path dir = CopyData(base / "data", "fuzz-answers-" + std::to_string(seed));
        engine::Problems::Clear();
        json before;
        {
            std::string error;
            auto store = engine::PreferenceStore::Open(dir / "data" / "preferences.sqlite", &error);
            ASSERT_NE(store, nullptr) << error;
            before = Books(store->ToJson());
        }
        proxy.SetPlan(plan);
        {
            Session game(dir / "data", 17 + seed, "", std::nullopt, settings);
            ASSERT_TRUE(game.Ok()) << label;
            if (!StepUntilScene(game, "Home", 3000)) {
                ADD_FAILURE() << label << ": the game never reached home";
            } else {
                game.Step(90);
                EXPECT_EQ(EarnAndCashOut(game), "") << label;
                if (Unreadable(plan.kind) && plan.path.empty())
                    EXPECT_EQ(Books(game.Prefs()), before)
                        << label << ": answers nobody could read changed the books";
            }
            EXPECT_EQ(OtherProblems(game.Stats()["problems"], known), "") << label << ": problems";
        }
        std::printf("%s: %d answers spoilt\n", label.c_str(), proxy.Spoilt());
        proxy.SetPlan(std::nullopt);
        fs::remove_all(dir);
    }
    server.Stop();
    if (!HasFailure()) fs::remove_all(root);
}

}  // namespace
}  // namespace e2e
