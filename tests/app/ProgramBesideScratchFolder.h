#pragma once
// A test that runs as the program would from a scratch folder: the program's path points
// into it, so its data file is read from there, and a recording backend stands in for the
// window system. The tables start as at program start.

#include <gtest/gtest.h>

#include <string>

#include "RecordingBackend.h"
#include "TestFiles.h"
#include "TestTables.h"
#include "app/ChartMenuState.h"
#include "app/SourceDataState.h"
#include "platform/Application.h"

class ProgramBesideScratchFolder : public testing::Test {
 protected:
  void SetUp() override {
    ResetTablesToProgramStart();
    savedExeName_ = Application->ExeName;
    Application->ExeName = folder_.Path() + "/lumivor";
    Application->SetBackend(&backend_);
  }
  void TearDown() override {
    Application->DestroyComponents();
    Application->SetBackend(nullptr);
    Application->ExeName = savedExeName_;
    SourceDataState = TSourceDataState{};
    ChartMenuState = TChartMenuState{};
    ResetTablesToProgramStart();
  }

  ScratchFolder folder_;
  RecordingBackend backend_;

 private:
  std::string savedExeName_;
};
