#pragma once
// Where the backend client sends its requests and with which secrets: set once at start from the
// settings file, or by the demo backend the game starts itself. Nothing here is ever logged.
#include <string>

#include "backend/message_envelope.h"

struct BackendEndpoints {
    /// The application server, without a trailing slash ("https://api.example.com").
    std::string baseUrl;
    /// The report server that takes "/push".
    std::string pushUrl;
    EnvelopeKeys keys;
    /// An extra certificate authority to trust for both servers; empty: the system's alone.
    std::string caFile;
    /// The public IP lookup; empty: the lookup answers "-1" without asking anybody.
    std::string ipInfoUrl;
    /// Answer every call locally with fixed records instead of asking a server.
    bool offline = false;

    /// The process's endpoints; empty until start-up fills them.
    static BackendEndpoints& Current();
};
