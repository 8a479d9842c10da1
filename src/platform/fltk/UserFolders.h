#pragma once
// What Linux says of the user's folders: whether the user may write in one, and where the
// user keeps pictures.

#include <string>

// True where `folder` is a folder in which the system lets this process make files; a
// read-only disk refuses root too.
bool UserMayWriteIn(const std::string& folder);

// The folder that `xdg-user-dir PICTURES` names, as the desktop has set it up in the user's
// language; else, where it cannot be run or names no folder, the home folder.
std::string UserPicturesFolder();
