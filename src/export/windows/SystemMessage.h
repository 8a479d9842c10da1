#pragma once
// The system's own words for an error code of Windows (GetLastError or an HRESULT), in UTF-8
// and without the closing full stop.

#include <windows.h>

#include <string>

std::string SystemMessage(DWORD code);
