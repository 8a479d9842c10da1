/*
 * Starts the program: initialises the application, creates the main form, runs its message loop,
 * and shows any Exception that escapes.
 */
#include "platform/WinMain.h"

#include "app/Lumivor_U.h"
#include "platform/Application.h"
#include "platform/Exception.h"

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    Application->Initialize();
    Application->Title = "Алгоритм 1";
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const Exception& exception) {
    Application->ShowException(exception);
  }
  return 0;
}
