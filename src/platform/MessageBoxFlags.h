#pragma once

// Flags of a message box: its buttons and its icon.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONWARNING = 0x30;      // the exclamation-mark icon
constexpr unsigned MB_ICONINFORMATION = 0x40;  // the "i" of a notice
