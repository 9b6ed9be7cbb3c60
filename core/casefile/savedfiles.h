// What happened to a saved file the journal lists: the backup rotation
// renamed it or deleted it. Shared by the journal and the case file's hub.
#pragma once

#include <cstdint>

enum TUpdateSavedFile : uint8_t { usfRename = 0, usfDelete = 1 };
