#pragma once
// The order the Checks pane lists problems in: grouped by menu, the menus in
// the order they first appear, each menu's problems in the checks' order.
// An order of indices, not a grouped copy: tens of thousands of problems are
// shared as they are, and a copy cost more than showing them.
#include <cstddef>
#include <vector>

#include "checks/menu_checks.h"

namespace glossmith {

// The indices of `problems` in that order.
std::vector<size_t> GroupedByMenu(const std::vector<TMenuProblem>& problems);

}  // namespace glossmith
