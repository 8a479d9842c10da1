#pragma once
// The run as JSON, for tools: the schedule in the shape of the data file's tables, the
// explanation, the check of an order, and a failed reading. Parts and machines are numbered
// from 1. Each is one object on one line, without a line end.

#include <string>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/Language.h"
#include "model/ReadingNotes.h"
#include "model/ScheduleRun.h"

// {"ok":true,"parts":[…],"machines":[…],"rowCount":N,"makespan":N} as the ten part slots and
// ten machine lines of the data file's tables hold them, then "notes":[…] where the reading
// noted anything (their texts in `language`), then `moreMembers`, such as ,"explanation":{…}.
std::string ScheduleJson(const TScheduleRun& run, TLanguage language, const std::string& moreMembers = "");

// ,"notes":[{"line":L,"column":C,"text":"…"},…] and ,"moreNotes":N beyond those listed, their
// texts in `language`; nothing without a note.
std::string NotesMembers(const TReadingNotes& notes, TLanguage language);

// {"ok":false,"message":"…"}, with the notes as in ScheduleJson.
std::string FailureJson(const std::string& message, const TReadingNotes& notes, TLanguage language);

// {"steps":[…],"order":[…],"leftOut":[…],"idle":[…],"waiting":[…],"lowerBound":N,"best":{…}|null},
// with "allParts":{"lowerBound":N,"best":{…}} where parts are left out.
std::string ExplanationJson(const TScheduleRun& run, const TExplanation& explanation);

// {"order":[…],"machines":[…],"makespan":N,"idle":[…],"waiting":[…],"best":true|false}
std::string OrderCheckJson(const TScheduleRun& run, const TOrderCheck& check);
