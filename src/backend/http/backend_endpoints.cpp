#include "backend/http/backend_endpoints.h"

BackendEndpoints& BackendEndpoints::Current() {
    static BackendEndpoints endpoints;
    return endpoints;
}
