#pragma once
// The backend layer's components and records, by the names scene files and messages use.

void RegisterBackendComponents();
