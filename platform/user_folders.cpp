/*
 * Builds folder paths from environment variables, and on Windows from the running module's path,
 * with one set of functions compiled per platform. A missing base folder gives an empty path
 * rather than an error. Only MakeFolders changes anything on disk.
 */
#include "platform/user_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace glossmith {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

#ifdef _WIN32

std::string UserDataFolder() {
  const std::string appData = Environment("APPDATA");
  return appData.empty() ? std::string() : JoinPath(appData, "Glossmith");
}

std::string ProgramFolder() {
  char name[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameA(nullptr, name, MAX_PATH);
  // A result equal to the buffer size means the path was cut off, so it counts as a failure just
  // as 0 does.
  if (length == 0 || length >= MAX_PATH) return {};
  const std::string path(name, length);
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
  return folder + "\\" + name;
}

#else

std::string UserDataFolder() {
  const std::string dataHome = Environment("XDG_DATA_HOME");
  // A relative value is passed over in favour of HOME, since it would name a different folder with
  // each working directory.
  if (!dataHome.empty() && dataHome.front() == '/') return JoinPath(dataHome, "glossmith");
  const std::string home = Environment("HOME");
  return home.empty() ? std::string() : JoinPath(home, ".local/share/glossmith");
}

std::string ProgramFolder() { return {}; }

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

#endif

bool MakeFolders(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder), error);
  // create_directories returns false for a folder that already exists, so success is judged by the
  // error code and by what stands at the path.
  return !error && std::filesystem::is_directory(std::filesystem::path(folder), error);
}

}  // namespace glossmith
