// zemo-cli commands of the standings and rankings.

#include "app/cli.h"

namespace zemo::cli {

std::vector<Befehl> StatistikBefehle() { return {}; }

}  // namespace zemo::cli
