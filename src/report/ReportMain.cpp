/*
 * Runs lumivor-report: RunReport reads the arguments, and its result is the exit status.
 */
#include "report/ReportRun.h"

int main(int argc, char** argv) { return RunReport(argc, argv); }
