// The playtest driver: the whole game without a window, on a simulated clock, driven by one JSON
// command a line on standard input. End of input quits as closing the window does.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "game/game_host.h"
#include "game/options.h"
#include "game/playtest_driver.h"

int main(int argc, char** argv) {
    game::Options options;
    game::ParseResult parsed = game::ParseOptions(argc, argv, true, options);
    if (!parsed.run) return parsed.exitCode;
    std::string error;
    auto host = game::GameHost::Create(options, &error);
    if (!host) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    game::PlaytestDriver driver(*host);
    // A playtest never starts the desktop's browser: an address the game opens is only logged.
    engine::SetAddressLauncher([](const std::vector<std::string>&) {
        engine::Log::Info("playtest: an address would open in the browser");
        return true;
    });
    std::string line;
    while (!host->QuitRequested() && std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << driver.Handle(line) << '\n' << std::flush;
    }
    if (host->RestartRequested()) {
        // The next run goes on reading the same input.
        host.reset();
        game::ExecuteAgain(argv);
    }
    return 0;
}
