#pragma once
// The new file that is written beside a target and then renamed over it. Until it is renamed
// or removed, SIGINT, SIGTERM and SIGHUP remove it before they end the program as they would
// have, so that an interrupted write leaves nothing beside the target. One at a time: the
// programs write their files one after another.

#include <filesystem>
#include <string>

class TScratchFile {
 public:
  // Creates the file in `folder` under a short name of its own, with the permissions given,
  // so that a target whose name is as long as the system allows can still be replaced. On
  // failure Descriptor() is negative and errno says why.
  TScratchFile(const std::filesystem::path& folder, mode_t permissions);
  ~TScratchFile();  // removes the file unless it has been renamed
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;

  int Descriptor() const { return descriptor_; }
  // Hands the descriptor over to whoever closes it from now on.
  int ReleaseDescriptor();
  // Renames the file over `target`; false with errno set when that fails.
  bool RenameOver(const std::filesystem::path& target);

 private:
  int descriptor_ = -1;
  bool named_ = false;  // whether a file of the scratch name is there and this one's
};
