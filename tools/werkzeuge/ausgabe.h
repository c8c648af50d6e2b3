#pragma once
// The shared frame of the small programs that write the shipped data files.

#include <functional>
#include <string>

namespace zemo::werkzeuge {

// Writes what `erzeugen` makes to the file named by the first argument, through a temporary
// file, so a failed run leaves the old file as it was. Returns the process exit code.
int DateiProgramm(int argc, char** argv, const char* beschreibung,
                  const std::function<std::string()>& erzeugen);

}  // namespace zemo::werkzeuge
