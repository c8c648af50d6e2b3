// zemo-cli commands of the fixture schedule.

#include "app/cli.h"

namespace zemo::cli {

std::vector<Befehl> PlanBefehle() { return {}; }

}  // namespace zemo::cli
