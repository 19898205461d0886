// Folders named in machine files kept inside the folder of the layouts.
#pragma once

#include <string>

// A FOLDER value from a machine file, accepted only when it names a folder inside `root`: separators read as
// '/', "." and ".." resolved, the result ending in '/'. Otherwise `foundFolder`, where the file was found.
std::string ConfineFolder(const std::string& value, const std::string& foundFolder, const std::string& root);
