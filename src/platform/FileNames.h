#pragma once

#include <string>

// Replaces the extension of the path's last component (from its last dot on) with
// `extension`, or appends it when that component has no dot; dots in folder names do not
// count. A folder ends at "/", and on Windows also at "\" and at a drive's ":".
std::string ChangeFileExt(const std::string& path, const std::string& extension);
