#pragma once

// The whole of lumivor-report with UTF-8 arguments: returns its exit status.
int RunReport(int argc, const char* const* argv);
