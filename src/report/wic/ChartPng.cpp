// The chart's PNG on Windows, with the platform's own encoder, the Windows Imaging Component.

#include <windows.h>
// needs the declarations of windows.h before it
#include <wincodec.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "canvas/Bitmap.h"
#include "report/ChartPng.h"

namespace {

// Lets a std::unique_ptr hold a COM interface: its deleter calls Release, so every object Encode
// obtains gives back its reference when its holder goes out of scope. Holders are destroyed in
// reverse order of declaration, frame first and factory last.
struct ComRelease {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface>
using ComObject = std::unique_ptr<Interface, ComRelease>;

// A COM call that hands out an object through its last argument.
template <class Interface, class Call>
HRESULT Take(ComObject<Interface>& object, Call call) {
  // Starts at null so that a call that hands out nothing leaves the holder empty. The holder owns
  // whatever pointer the call wrote, whatever the call returned.
  Interface* raw = nullptr;
  const HRESULT result = call(&raw);
  object.reset(raw);
  return result;
}

// Turns a system or COM code into UTF-8 text. FormatMessageW allocates the buffer itself; on
// failure it returns length 0, so the message is empty and comes out as "error" plus the number.
// Trailing line breaks and periods are cut, so "…denied.\r\n" ends as "…denied".
std::string SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text != nullptr ? text : L"", length);
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.')) {
    message.pop_back();
  }
  if (message.empty()) return "error " + std::to_string(code);
  return std::filesystem::path(message).u8string();
}

// The pixels as rows of blue, green and red bytes, the layout of WIC's 24bppBGR.
std::vector<BYTE> BgrRows(const TBitmap& bitmap) {
  // The low byte of each 0xRRGGBB pixel is blue. For example, 0x123456 becomes the bytes 0x56,
  // 0x34, 0x12. Rows follow each other with no padding, which matches the stride of width × 3 that
  // Encode passes.
  const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * bitmap.Height();
  std::vector<BYTE> bgr;
  bgr.reserve(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    const uint32_t pixel = bitmap.Pixels()[i];
    bgr.insert(bgr.end(), {BYTE(pixel), BYTE(pixel >> 8), BYTE(pixel >> 16)});
  }
  return bgr;
}

// Each step runs only if every earlier one succeeded, so the result is the first failure's code.
// The order is required: the stream is bound to the file before the encoder is initialised on it,
// the frame is initialised before its size and format are set, and the frame is committed before
// the encoder.
HRESULT Encode(const TBitmap& bitmap, const std::wstring& path) {
  ComObject<IWICImagingFactory> factory;
  ComObject<IWICStream> stream;
  ComObject<IWICBitmapEncoder> encoder;
  ComObject<IWICBitmapFrameEncode> frame;
  HRESULT result = Take(factory, [](IWICImagingFactory** raw) {
    return CoCreateInstance(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                            reinterpret_cast<void**>(raw));
  });
  if (SUCCEEDED(result)) result = Take(stream, [&](IWICStream** raw) { return factory->CreateStream(raw); });
  if (SUCCEEDED(result)) result = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE);
  if (SUCCEEDED(result)) {
    result = Take(encoder, [&](IWICBitmapEncoder** raw) {
      return factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, raw);
    });
  }
  if (SUCCEEDED(result)) result = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
  if (SUCCEEDED(result)) {
    result = Take(frame, [&](IWICBitmapFrameEncode** raw) { return encoder->CreateNewFrame(raw, nullptr); });
  }
  if (SUCCEEDED(result)) result = frame->Initialize(nullptr);
  if (SUCCEEDED(result)) result = frame->SetSize(static_cast<UINT>(bitmap.Width()), static_cast<UINT>(bitmap.Height()));
  // SetPixelFormat may answer with a different format that the encoder prefers. The rows are only
  // ever laid out as 24bppBGR, so any other answer ends the encoding as unsupported.
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(result)) result = frame->SetPixelFormat(&format);
  if (SUCCEEDED(result) && !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) {
    result = WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
  }
  if (SUCCEEDED(result)) {
    std::vector<BYTE> rows = BgrRows(bitmap);
    // For example, a bitmap 100 pixels wide has 300 bytes per row, and the buffer holds height ×
    // 300 bytes.
    const UINT stride = static_cast<UINT>(bitmap.Width()) * 3;
    result =
        frame->WritePixels(static_cast<UINT>(bitmap.Height()), stride, static_cast<UINT>(rows.size()), rows.data());
  }
  if (SUCCEEDED(result)) result = frame->Commit();
  if (SUCCEEDED(result)) result = encoder->Commit();
  return result;
}

// A new file in the folder of `path`, made here so that no other program's file of that name
// is written over; WIC then writes into it. Its name is short, so that a `path` whose name is
// as long as the system takes can still be replaced.
std::wstring NewFileBeside(const std::filesystem::path& path) {
  // CREATE_NEW fails with ERROR_FILE_EXISTS when a name is taken, so up to 100 names built from
  // the process id and an attempt number are tried. Any other error stops the search at once. The
  // empty result leaves GetLastError for the caller. The handle is closed at once, and the empty
  // file stays for WIC to open by name.
  const std::wstring process = std::to_wstring(GetCurrentProcessId());
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path name = L".lumivor-report-" + process + L"-" + std::to_wstring(attempt);
    const std::wstring candidate = (path.parent_path() / name).wstring();
    const HANDLE file =
        CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      return candidate;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return std::wstring();
}

}  // namespace

bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error) {
  const std::wstring target = std::filesystem::u8path(path).wstring();
  const std::wstring temporary = NewFileBeside(target);
  if (temporary.empty()) {
    error = "cannot write " + path + ": " + SystemMessage(GetLastError());
    return false;
  }
  // Only a successful initialisation is balanced by CoUninitialize. All COM objects are already
  // released when Encode returns, so none outlives it.
  const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HRESULT result = Encode(bitmap, temporary);
  if (SUCCEEDED(initialised)) CoUninitialize();
  // The target is replaced only after the picture is fully encoded into the new file, so a failed
  // write leaves the old file as it was. On any failure the new file is deleted.
  if (SUCCEEDED(result) && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    result = HRESULT_FROM_WIN32(GetLastError());
  }
  if (SUCCEEDED(result)) return true;
  DeleteFileW(temporary.c_str());
  error = "cannot write " + path + ": " + SystemMessage(static_cast<DWORD>(result));
  return false;
}
