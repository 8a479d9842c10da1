#pragma once
// The schedule in the global tables, written out as text for people and as JSON for tools.
// Parts and machines are numbered from 1, as the user sees them.

#include <string>

std::string ScheduleText();
// `moreMembers`, such as ,"explanation":{…}, are added at the end of the object.
std::string ScheduleJson(const std::string& moreMembers = "");
std::string FailureJson(const std::string& message);
