#pragma once
// The three Windows calls that reach a file's version block. On Windows they
// are the system's own; elsewhere small stand-ins with the same meaning find a
// VS_VERSIONINFO block in the named file's bytes.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winver.h>

namespace glossmith::winver {
using ::BOOL;
using ::DWORD;
using ::UINT;
using ::VS_FIXEDFILEINFO;
using ::GetFileVersionInfoA;
using ::GetFileVersionInfoSizeA;
using ::VerQueryValueA;
}  // namespace glossmith::winver

#else
#include <cstdint>

namespace glossmith::winver {

using BOOL = int;
using DWORD = std::uint32_t;
using UINT = unsigned int;

inline constexpr DWORD kFixedInfoSignature = 0xFEEF04BD;

// The fixed part of a version block, field for field as Windows lays it out.
struct VS_FIXEDFILEINFO {
  DWORD dwSignature;
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

// Bytes a caller must provide to GetFileVersionInfoA for the first version
// block in the file, or 0 when the file cannot be read or holds none.
// *handle (when given) is set to 0, as Windows does.
DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle);

// Copies the file's version block into data (len bytes, as the size query
// said) and prepares its texts for 8-bit queries. Nonzero on success; fails
// when the file has no block or len is too small for it.
BOOL GetFileVersionInfoA(const char* fileName, DWORD handle, DWORD len, void* data);

// Looks subBlock up in a block filled by GetFileVersionInfoA:
//   "\"                          the fixed part (VS_FIXEDFILEINFO)
//   "\VarFileInfo\Translation"   the array of language / code-page pairs
//   "\StringFileInfo\<key>\<name>" a NUL-terminated 8-bit text
// Names compare without regard to ASCII letter case. *len is the size in bytes
// (texts: characters including the NUL). Zero when the path is not there or
// the block is malformed on the way to it.
BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* len);

}  // namespace glossmith::winver

#endif
