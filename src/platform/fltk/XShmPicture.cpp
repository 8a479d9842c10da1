#include "platform/fltk/XShmPicture.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

bool attachRefused = false;

int RecordAttachRefusal(Display*, XErrorEvent*) {
  attachRefused = true;
  return 0;
}

struct CompletionOf {
  int type;
  Window window;
  ShmSeg segment;
};

Bool IsCompletionOf(Display*, XEvent* event, XPointer wanted) {
  const auto& completion = *reinterpret_cast<const XShmCompletionEvent*>(event);
  const auto& of = *reinterpret_cast<const CompletionOf*>(wanted);
  return event->type == of.type && completion.drawable == of.window && completion.shmseg == of.segment;
}

}  // namespace

XShmPicture::XShmPicture(Display* display, Visual* visual, int depth)
    : display_(display), visual_(visual), depth_(depth) {}

XShmPicture::~XShmPicture() { ReleaseSegment(); }

uint32_t* XShmPicture::Room(std::size_t count) {
  if (segmentPixels_ > 0 && count <= segmentPixels_) return SegmentPixels();
  ReleaseSegment();
  // The first picture is shown once. A new segment costs each of its pages a fault in the
  // program and another in the server, more than sending that one picture through the
  // connection, so it stays on the heap; from the first change of size on, one picture
  // follows another, and the segment pays.
  if (offered_ && sizedBefore_ && count > 0 && !MakeSegment(count)) offered_ = false;
  sizedBefore_ = true;
  if (segmentPixels_ == 0) return heap_.Room(count);
  heap_ = THeapPixelMemory();
  return SegmentPixels();
}

bool XShmPicture::MakeSegment(std::size_t count) {
  if (!XShmQueryExtension(display_)) return false;
  segment_.shmid = shmget(IPC_PRIVATE, count * sizeof(uint32_t), IPC_CREAT | 0600);
  if (segment_.shmid < 0) return false;
  void* address = shmat(segment_.shmid, nullptr, 0);
  segment_.shmaddr = address == reinterpret_cast<void*>(-1) ? nullptr : static_cast<char*>(address);
  segment_.readOnly = True;  // the server only reads it
  const bool attached = segment_.shmaddr != nullptr && AttachedByServer();
  // Marked for removal at once, the segment goes away with the last side that lets go of it,
  // however the program ends.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (!attached) {
    if (segment_.shmaddr != nullptr) shmdt(segment_.shmaddr);
    segment_ = {};
    return false;
  }
  segmentPixels_ = count;
  return true;
}

// A server on another machine, or one that may not read this program's memory, refuses the
// segment with an error, which comes back only after a round trip.
bool XShmPicture::AttachedByServer() {
  XSync(display_, False);  // earlier requests' errors still go to the usual handler
  attachRefused = false;
  const XErrorHandler usual = XSetErrorHandler(RecordAttachRefusal);
  const bool sent = XShmAttach(display_, &segment_);
  XSync(display_, False);
  XSetErrorHandler(usual);
  return sent && !attachRefused;
}

void XShmPicture::ReleaseSegment() {
  if (segmentPixels_ == 0) return;
  XShmDetach(display_, &segment_);
  shmdt(segment_.shmaddr);
  segment_ = {};
  segmentPixels_ = 0;
}

bool XShmPicture::Show(const TBitmap& bitmap, Window window, GC gc, int width, int height) {
  if (!offered_ || segmentPixels_ == 0 || bitmap.Pixels() != SegmentPixels()) return false;
  XImage* image = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, segment_.shmaddr,
                                  &segment_, static_cast<unsigned>(bitmap.Width()),
                                  static_cast<unsigned>(bitmap.Height()));
  if (image == nullptr) return false;
  // The server reads the segment as the bitmap lays it out only where its own pixels are too.
  const bool laidOutAlike = image->bits_per_pixel == 32 && image->bytes_per_line == bitmap.Width() * 4;
  if (laidOutAlike) XShmPutImage(display_, window, gc, image, 0, 0, 0, 0, width, height, True);
  XDestroyImage(image);
  if (!laidOutAlike) {
    offered_ = false;
    return false;
  }
  // The server reads the segment as it carries the request out and then sends its
  // completion, so after a round trip the completion is here, unless the request failed.
  XSync(display_, False);
  CompletionOf completion{XShmGetEventBase(display_) + ShmCompletion, window, segment_.shmseg};
  XEvent event;
  if (XCheckIfEvent(display_, &event, IsCompletionOf, reinterpret_cast<XPointer>(&completion))) return true;
  offered_ = false;
  return false;
}
