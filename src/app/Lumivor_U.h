#pragma once
// The main window: it reads the data file and builds the schedule while it is being
// constructed, then redraws the Gantt chart at every size change, after every change of the
// data file, when its menu changes the colours and when the search of a job table ends, and
// releases the schedule when it closes.
// Its context menu and what the menu keeps stand beside it (ChartMenu.h).

#include "platform/Form.h"
#include "platform/FormDescription.h"

class TForm1 : public TForm {
 public:  // published: the description finds these by name
  TImage* Image1;
  void DrawChart();
  void FormResize(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

 public:
  explicit TForm1(TComponent* Owner);
};

extern TForm1* Form1;

// The designed main window: bounds, caption, font, the client-aligned Image1, the handlers.
extern const TFormDescription Form1Description;
