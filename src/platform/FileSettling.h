#pragma once
// How long the followers of the data file on every system wait for a change to settle: a
// writer that keeps the file open, or a folder that tells only that something in it changed,
// is waited for no longer than this before the file is read, so that every change shows
// within half a second.

constexpr int FileSettleMilliseconds = 250;
