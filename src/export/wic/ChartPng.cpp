// The chart's PNG on Windows, with the platform's own encoder, the Windows Imaging Component.

#include <windows.h>
// needs the declarations of windows.h before it
#include <wincodec.h>

#include <memory>
#include <string>
#include <vector>

#include "canvas/Bitmap.h"
#include "export/ChartPng.h"
#include "export/OutputFile.h"
#include "export/windows/SystemMessage.h"

namespace {

struct ComRelease {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface>
using ComObject = std::unique_ptr<Interface, ComRelease>;

// A COM call that hands out an object through its last argument.
template <class Interface, class Call>
HRESULT Take(ComObject<Interface>& object, Call call) {
  Interface* raw = nullptr;
  const HRESULT result = call(&raw);
  object.reset(raw);
  return result;
}

// The pixels as rows of blue, green and red bytes, the layout of WIC's 24bppBGR.
std::vector<BYTE> BgrRows(const TBitmap& bitmap) {
  const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * bitmap.Height();
  std::vector<BYTE> bgr;
  bgr.reserve(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    const uint32_t pixel = bitmap.Pixels()[i];
    bgr.insert(bgr.end(), {BYTE(pixel), BYTE(pixel >> 8), BYTE(pixel >> 16)});
  }
  return bgr;
}

// Encodes the picture into a stream in memory.
HRESULT Encode(const TBitmap& bitmap, IStream* stream) {
  ComObject<IWICImagingFactory> factory;
  ComObject<IWICBitmapEncoder> encoder;
  ComObject<IWICBitmapFrameEncode> frame;
  HRESULT result = Take(factory, [](IWICImagingFactory** raw) {
    return CoCreateInstance(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                            reinterpret_cast<void**>(raw));
  });
  if (SUCCEEDED(result)) {
    result = Take(encoder, [&](IWICBitmapEncoder** raw) {
      return factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, raw);
    });
  }
  if (SUCCEEDED(result)) result = encoder->Initialize(stream, WICBitmapEncoderNoCache);
  if (SUCCEEDED(result)) {
    result = Take(frame, [&](IWICBitmapFrameEncode** raw) { return encoder->CreateNewFrame(raw, nullptr); });
  }
  if (SUCCEEDED(result)) result = frame->Initialize(nullptr);
  if (SUCCEEDED(result)) result = frame->SetSize(static_cast<UINT>(bitmap.Width()), static_cast<UINT>(bitmap.Height()));
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(result)) result = frame->SetPixelFormat(&format);
  if (SUCCEEDED(result) && !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) {
    result = WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
  }
  if (SUCCEEDED(result)) {
    std::vector<BYTE> rows = BgrRows(bitmap);
    const UINT stride = static_cast<UINT>(bitmap.Width()) * 3;
    result =
        frame->WritePixels(static_cast<UINT>(bitmap.Height()), stride, static_cast<UINT>(rows.size()), rows.data());
  }
  if (SUCCEEDED(result)) result = frame->Commit();
  if (SUCCEEDED(result)) result = encoder->Commit();
  return result;
}

// The PNG file's bytes, encoded in memory: the file itself is written as every file of the
// report is.
HRESULT EncodedPng(const TBitmap& bitmap, std::string& png) {
  ComObject<IStream> stream;
  HRESULT result = Take(stream, [](IStream** raw) { return CreateStreamOnHGlobal(nullptr, TRUE, raw); });
  if (SUCCEEDED(result)) result = Encode(bitmap, stream.get());
  STATSTG status{};
  if (SUCCEEDED(result)) result = stream->Stat(&status, STATFLAG_NONAME);
  HGLOBAL memory = nullptr;
  if (SUCCEEDED(result)) result = GetHGlobalFromStream(stream.get(), &memory);
  if (SUCCEEDED(result)) {
    const char* bytes = static_cast<const char*>(GlobalLock(memory));
    png.assign(bytes, static_cast<std::size_t>(status.cbSize.QuadPart));
    GlobalUnlock(memory);
  }
  return result;
}

}  // namespace

bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error) {
  std::string png;
  const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const HRESULT result = EncodedPng(bitmap, png);
  if (SUCCEEDED(initialised)) CoUninitialize();
  if (FAILED(result)) {
    error = "cannot write " + path + ": " + SystemMessage(static_cast<DWORD>(result));
    return false;
  }
  return WriteOutputFile(path, BytesWriter(png), error);
}
