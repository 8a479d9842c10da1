// What lumivor-report prints on POSIX systems: its UTF-8 bytes, which terminals, files and
// pipes all take as they are.

#include "report/StreamText.h"

#include "export/ContentWriter.h"

bool WriteStreamText(std::FILE* stream, const std::string& text, std::string& why) {
  return WriteAndFlush(BytesWriter(text), stream, why);
}
