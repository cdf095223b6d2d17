// What passes between the programs and a Remote API library. See docs/handheld-connections.md.
#pragma once

#include <cstdint>

namespace tarnwick {

using RapiHandle = intptr_t;
inline constexpr RapiHandle RAPI_INVALID_HANDLE = -1;

// Result codes are 0 for success.
inline constexpr int32_t RAPI_OK = 0;
inline constexpr int32_t RAPI_FAILED = -1;

inline constexpr uint32_t RAPI_ATTR_FOLDER = 0x10;
inline constexpr uint32_t RAPI_ATTR_NORMAL = 0x80;
inline constexpr uint32_t RAPI_ATTR_TEMPORARY = 0x100;

inline constexpr uint32_t RAPI_ACCESS_READ_WRITE = 0xC0000000;
inline constexpr uint32_t RAPI_CREATE_ALWAYS = 2;

inline constexpr int32_t RAPI_PROGRAMS_FOLDER = 2;
inline constexpr int32_t RAPI_DOCUMENTS_FOLDER = 5;

struct RapiInitRecord {
  uint32_t size = sizeof(RapiInitRecord);
  // The library signals the event once it has set the result.
  int32_t event = -1;
  int32_t result = RAPI_FAILED;
};

struct RapiFindRecord {
  static constexpr int NAME_CAPACITY = 260;

  uint32_t attributes = 0;
  char16_t name[NAME_CAPACITY] = {};
};

}  // namespace tarnwick
