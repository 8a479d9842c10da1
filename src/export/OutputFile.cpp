#include "export/OutputFile.h"

bool WriteOutputFile(const std::string& path, const TContentWriter& write, std::string& error) {
  switch (OutputKindOf(path)) {
    case TOutputKind::StandardOutput: {
      std::string why;
      if (WriteAndFlush(write, stdout, why)) return true;
      error = "write error: " + why;
      return false;
    }
    case TOutputKind::InPlace:
      return WriteInPlace(path, write, error);
    case TOutputKind::Replaced:
      break;
  }
  return WriteFileByReplacing(path, write, error);
}
