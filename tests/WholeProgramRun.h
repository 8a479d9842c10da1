#pragma once
// A whole run of the program from its WinMain, in a scratch folder, with the window and the
// message boxes recorded instead of shown.

#include "ProgramBesideScratchFolder.h"
#include "app/Lumivor_U.h"
#include "platform/WinMain.h"

class WholeProgramRun : public ProgramBesideScratchFolder {
 protected:
  void TearDown() override {
    ProgramBesideScratchFolder::TearDown();
    Form1 = nullptr;
  }

  int Run() { return WinMain(nullptr, nullptr, nullptr, SW_SHOWNORMAL); }
};
