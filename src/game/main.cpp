// The game: reads its options, sets up and runs until the window closes.
#include <cstdio>

#include "game/game_host.h"
#include "game/options.h"

int main(int argc, char** argv) {
    game::Options options;
    game::ParseResult parsed = game::ParseOptions(argc, argv, false, options);
    if (!parsed.run) return parsed.exitCode;
    std::string error;
    auto host = game::GameHost::Create(options, &error);
    if (!host) {
        std::fprintf(stderr, "tasty-jumble: %s\n", error.c_str());
        return 1;
    }
    int code = host->RunInteractive();
    if (host->RestartRequested()) {
        host.reset();
        game::ExecuteAgain(argv);
    }
    return code;
}
