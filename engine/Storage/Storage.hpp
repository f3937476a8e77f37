#pragma once
// The storage module in one include: files, paths, the settings store,
// digests and zip archives. ZipDirectory.hpp is internal to ZipArchive.

// Files: whole-file reads, crash-safe writes, safe names
#include "engine/Storage/Files.hpp"
// KeyValueStore: the persistent settings store
#include "engine/Storage/KeyValueStore.hpp"
// Md5: digests as 32 hexadecimal digits
#include "engine/Storage/Md5.hpp"
// Paths: where the application keeps its files
#include "engine/Storage/Paths.hpp"
// ZipArchive: read-only zip archives and safe extraction
#include "engine/Storage/ZipArchive.hpp"
