// What the layout's writes leave in its folder when the process ends in their middle: a file written through
// a temporary name ("<name>.new-<process id>-<attempt>", safe_file.h) leaves that name, and the RAM the core
// saved before it took the place of "RAM" stays under its own name. Each can be a megabyte or more.
#pragma once

#include <string>

namespace layout_files {

// Removes those leftovers of the files the layout writes (its package's entries, the package, the core's
// state files and the saved RAM) from `folder` (ends in '/'). Any other entry, a folder or a link of such a
// name included, stays.
void RemoveLeftovers(const std::string& folder);

}  // namespace layout_files
