// What lumivor-report prints on Windows. A console shows characters, not bytes: UTF-8 bytes
// would be read in its code page (866 on a Russian system), so it is given UTF-16 through
// WriteConsoleW. Redirected to a file or a pipe, the bytes are UTF-8 as elsewhere.

#include "report/StreamText.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "export/ContentWriter.h"
#include "export/windows/SystemMessage.h"

namespace {

// The console the stream writes to, or none when it goes to a file, a pipe or a device.
HANDLE ConsoleOf(std::FILE* stream) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

std::wstring Utf16(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

bool WriteCharacters(HANDLE console, const std::string& text, std::string& why) {
  const std::wstring wide = Utf16(text);
  for (std::size_t done = 0; done < wide.size();) {
    DWORD written = 0;
    if (!WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(wide.size() - done), &written, nullptr) ||
        written == 0) {
      why = SystemMessage(GetLastError());
      return false;
    }
    done += written;
  }
  return true;
}

}  // namespace

bool WriteStreamText(std::FILE* stream, const std::string& text, std::string& why) {
  const HANDLE console = ConsoleOf(stream);
  if (console == nullptr) return WriteAndFlush(BytesWriter(text), stream, why);
  // What the C stream still holds goes first, so that the texts come in the order written.
  if (std::fflush(stream) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return WriteCharacters(console, text, why);
}
