#include "platform/library.h"

#include <dlfcn.h>

#include "platform/system_path.h"

namespace tarnwick {

OsLibrary* OsLoadLibrary(const String& name) {
  const std::string path = ToSystemPath(name);
  // To dlopen the empty name means the program itself.
  if (path.empty()) return nullptr;
  return static_cast<OsLibrary*>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void OsFreeLibrary(OsLibrary* library) {
  if (library) dlclose(library);
}

void* OsFindEntryPoint(OsLibrary* library, const char* name) {
  return library ? dlsym(library, name) : nullptr;
}

}  // namespace tarnwick
