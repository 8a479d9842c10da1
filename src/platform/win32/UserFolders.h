#pragma once
// What Windows says of the user's folders: whether the user may write in one, and where the
// user keeps pictures.

#include <string>

// True where `folder` is a folder whose access rights let this program add a file to it.
bool UserMayWriteIn(const std::string& folder);

// The user's Pictures known folder, wherever the user has moved it; else the profile folder.
std::string UserPicturesFolder();
