/*
 * Drives the form layer through a recording backend. CreateForm builds a TProbeForm, whose
 * constructor binds the described image and handler names with LoadDescription. Run then plays the
 * resizes, closes and callbacks queued on the backend, in order, and the backend records each
 * message box shown. Static fields carry settings into a construction and let queued callbacks
 * reach the form, and the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingBackend.h"
#include "canvas/Bitmap.h"
#include "platform/Application.h"
#include "platform/MessageBoxFlags.h"

namespace {

// clang-format off
const TFormDescription ProbeDescription = {
    "Probe", 10, 20, 308, 234, "Probe", 0, {1, 0, -11, "MS Sans Serif"}, false, "Closed", "Resized", 96, 13,
    {"Picture1", 0, 0, 300, 200, alClient},
};
// clang-format on

// A form whose handlers do what a test asks of them.
class TProbeForm : public TForm {
 public:
  TImage* Picture1;
  // Records Picture1's size before any throw, so a resize whose handler fails still appears in
  // resizes.
  void Resized(TObject*) {
    resizes.push_back(std::to_string(Picture1->Width) + "x" + std::to_string(Picture1->Height));
    if (throwOnResize) throw Exception("The drawing failed");
    if (throwOtherOnResize) throw std::runtime_error("no face for texts");
  }
  // Counts every call, refused or not. Setting caNone keeps the form open and the loop running.
  void Closed(TObject*, TCloseAction& action) {
    ++closes;
    if (refuseClose) action = caNone;
    if (throwOnClose) throw Exception("The schedule cannot be released");
  }

  explicit TProbeForm(TComponent* owner) : TForm(owner) {
    // Stores what Probe holds on entry, which shows whether CreateForm set the reference before
    // construction.
    selfDuringConstruction = Probe;
    // The three tables map the description's names to a component member, the resize handlers and
    // the close handlers. A handler name missing from its table makes the load throw.
    LoadDescription(*this, description,
                    {{{"Picture1", &TProbeForm::Picture1}},
                     {{"Resized", &TProbeForm::Resized}},
                     {{"Closed", &TProbeForm::Closed}}});
    if (throwInConstructor) throw Exception("No construction today");
  }

  std::vector<std::string> resizes;
  int closes = 0;
  bool refuseClose = false;
  bool throwOnClose = false;
  bool throwOnResize = false;
  bool throwOtherOnResize = false;

  // These are static so that tests and queued callbacks can reach them without an instance.
  // Description is a copy that a test may change before CreateForm, and TearDown restores it.
  static inline TProbeForm* Probe = nullptr;
  static inline TProbeForm* selfDuringConstruction = nullptr;
  static inline bool throwInConstructor = false;
  static inline TFormDescription description = ProbeDescription;
};

class FormLayer : public testing::Test {
 protected:
  void SetUp() override { Application->SetBackend(&backend_); }
  void TearDown() override {
    // The forms are destroyed while the backend is still installed. The statics then return to
    // their defaults for the next test.
    Application->DestroyComponents();
    Application->SetBackend(nullptr);
    TProbeForm::Probe = nullptr;
    TProbeForm::throwInConstructor = false;
    TProbeForm::description = ProbeDescription;
  }

  RecordingBackend backend_;
};

TEST_F(FormLayer, CreateFormSetsTheReferenceBeforeTheConstructorRunsAndClearsItOnThrow) {
  Application->CreateForm(TProbeForm::Probe);
  ASSERT_NE(TProbeForm::Probe, nullptr);
  EXPECT_EQ(TProbeForm::selfDuringConstruction, TProbeForm::Probe);
  EXPECT_EQ(Application->MainForm(), TProbeForm::Probe);
  EXPECT_EQ(TProbeForm::Probe->Picture1->Width, 300);  // the designed client area
  EXPECT_TRUE(TProbeForm::Probe->resizes.empty());     // no handler runs while loading

  Application->DestroyComponents();
  TProbeForm::throwInConstructor = true;
  // A throwing constructor leaves neither the reference nor MainForm pointing at the unfinished
  // form.
  EXPECT_THROW(Application->CreateForm(TProbeForm::Probe), Exception);
  EXPECT_EQ(TProbeForm::Probe, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(FormLayer, TheImageMakesItsPictureAtItsOwnSizeOnTheFirstUseOfItsCanvas) {
  TImage image;
  image.Width = 40;
  image.Height = 30;
  // No picture exists until Canvas is first asked for. It is then made at the image's 40×30 and
  // kept, so the same canvas comes back.
  EXPECT_EQ(image.Picture(), nullptr);
  TCanvas* canvas = image.Canvas();
  ASSERT_NE(image.Picture(), nullptr);
  EXPECT_EQ(image.Picture()->Width(), 40);
  EXPECT_EQ(image.Picture()->Height(), 30);
  EXPECT_EQ(image.Canvas(), canvas);
}

TEST_F(FormLayer, AHandlerNameMissingFromTheFormFailsTheLoad) {
  // FormResize is not in TProbeForm's handler table, so LoadDescription cannot bind it.
  TProbeForm::description.OnResize = "FormResize";
  EXPECT_THROW(Application->CreateForm(TProbeForm::Probe), Exception);
}

TEST_F(FormLayer, ResizesReachTheHandlerWithTheImageAlreadyAligned) {
  Application->CreateForm(TProbeForm::Probe);
  backend_.QueueResize(TProbeForm::Probe, 400, 250);
  backend_.QueueResize(TProbeForm::Probe, 400, 250);  // a move: no new size, no event
  backend_.QueueClose(TProbeForm::Probe);
  Application->Run();
  // The first "300x200" comes from Run showing the form at its designed size, since nothing queued
  // that size.
  EXPECT_EQ(TProbeForm::Probe->resizes, (std::vector<std::string>{"300x200", "400x250"}));
  EXPECT_EQ(TProbeForm::Probe->closes, 1);
  // The description gives 308 outer width against 300 client width, an 8-pixel frame, so a 400
  // client width gives 408.
  EXPECT_EQ(TProbeForm::Probe->Width, 408);  // outer bounds keep the designed frame
}

// A picture drawn at the screen's pixels is drawn again when they change while the form's size
// stays, as on a monitor of another scale.
TEST_F(FormLayer, NewScreenPixelsAtTheSameSizeReachTheHandler) {
  Application->CreateForm(TProbeForm::Probe);
  // Doubling the scale changes the screen pixels while the size stays 300x200, and that alone
  // brings the second handler call.
  backend_.Queue([this] { backend_.scale = 2; });
  backend_.QueueResize(TProbeForm::Probe, 300, 200);
  backend_.QueueResize(TProbeForm::Probe, 300, 200);  // nothing new
  backend_.QueueClose(TProbeForm::Probe);
  Application->Run();
  EXPECT_EQ(TProbeForm::Probe->resizes, (std::vector<std::string>{"300x200", "300x200"}));
}

TEST_F(FormLayer, ACloseRefusedByItsHandlerKeepsTheLoopRunning) {
  Application->CreateForm(TProbeForm::Probe);
  backend_.Queue([] { TProbeForm::Probe->refuseClose = true; });
  backend_.QueueClose(TProbeForm::Probe);
  backend_.Queue([] {
    // The refused close left the loop running. Clearing refuseClose lets the second close end it,
    // which makes two calls.
    EXPECT_FALSE(Application->QuitRequested());
    TProbeForm::Probe->refuseClose = false;
  });
  backend_.QueueClose(TProbeForm::Probe);
  Application->Run();
  EXPECT_EQ(TProbeForm::Probe->closes, 2);
}

TEST_F(FormLayer, AnExceptionInAHandlerIsShownAndTheLoopGoesOn) {
  Application->Title = "Алгоритм 1";
  Application->CreateForm(TProbeForm::Probe);
  backend_.Queue([] { TProbeForm::Probe->throwOnResize = true; });
  backend_.QueueResize(TProbeForm::Probe, 500, 100);
  backend_.Queue([] {
    TProbeForm::Probe->throwOnResize = false;
    TProbeForm::Probe->throwOtherOnResize = true;
  });
  backend_.QueueResize(TProbeForm::Probe, 600, 100);
  backend_.QueueClose(TProbeForm::Probe);
  Application->Run();
  // Both the Exception and the std::runtime_error reach a box with the title, an added full stop,
  // and OK with a stop icon. The queued close still runs afterward.
  EXPECT_EQ(backend_.shown, (std::vector<MessageBoxCall>{{"The drawing failed.", "Алгоритм 1", MB_OK | MB_ICONSTOP},
                                                         {"no face for texts.", "Алгоритм 1", MB_OK | MB_ICONSTOP}}));
  EXPECT_EQ(TProbeForm::Probe->closes, 1);
}

TEST_F(FormLayer, AnExceptionInTheCloseHandlerIsShownAndTheWindowStaysOpen) {
  Application->Title = "Алгоритм 1";
  Application->CreateForm(TProbeForm::Probe);
  backend_.Queue([] { TProbeForm::Probe->throwOnClose = true; });
  backend_.QueueClose(TProbeForm::Probe);
  backend_.Queue([] {
    // The throwing close kept the window open, so the second close is needed to end the loop.
    EXPECT_FALSE(Application->QuitRequested());
    TProbeForm::Probe->throwOnClose = false;
  });
  backend_.QueueClose(TProbeForm::Probe);
  Application->Run();
  EXPECT_EQ(backend_.shown,
            (std::vector<MessageBoxCall>{{"The schedule cannot be released.", "Алгоритм 1", MB_OK | MB_ICONSTOP}}));
  EXPECT_EQ(TProbeForm::Probe->closes, 2);
}

TEST_F(FormLayer, TheExceptionBoxAddsAFullStopOnlyAfterSignsAboveIt) {
  Application->Title = "Алгоритм 1";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Нет памяти", "Нет памяти."},
      {"Code 7", "Code 7."},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"a-", "a-"},
      {"", ""},
  };
  // A full stop is added after a letter or digit, Cyrillic included, but not after ".", "!" or
  // "-". An empty message stays empty.
  for (const auto& [message, shown] : cases) Application->ShowException(Exception(message));
  ASSERT_EQ(backend_.shown.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(backend_.shown[i], (MessageBoxCall{cases[i].second, "Алгоритм 1", MB_OK | MB_ICONSTOP}));
  }
}

}  // namespace
