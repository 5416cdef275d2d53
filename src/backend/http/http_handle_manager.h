#pragma once
// The one way callers reach the backend: the live client, or the local stand-in when the settings
// ask for the offline backend.
#include "backend/http/i_http_wrapper.h"

class HttpHandleManager {
public:
    /// The same object on every call while the choice stays: BaseHttpHandle when
    /// BackendEndpoints::Current().offline, else HttpHandle.
    static IHttpWrapper& I();

    /// Answers every call with this wrapper instead, until it is set back to null or the engine
    /// ends. For tests and tools that play the backend themselves.
    static void SetOverride(IHttpWrapper* wrapper);
};
