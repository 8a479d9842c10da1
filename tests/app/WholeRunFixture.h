#pragma once
// A whole run of the program from a scratch folder: WinMain with the window and the message
// boxes recorded instead of shown, and the main form's reference cleared afterwards.

#include "ProgramBesideScratchFolder.h"
#include "app/Lumivor_U.h"
#include "platform/WinMain.h"

class WholeRunFixture : public ProgramBesideScratchFolder {
 protected:
  void TearDown() override {
    ProgramBesideScratchFolder::TearDown();
    Form1 = nullptr;
  }

  static int Run() { return WinMain(nullptr, nullptr, nullptr, SW_SHOWNORMAL); }
};
