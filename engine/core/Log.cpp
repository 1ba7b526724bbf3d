/*
 * Builds, keeps and searches the log's lines, and formats them for stderr. A line goes to the sink
 * first and then into a bounded list, which is what count and contains search.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

std::string cutForMessage(std::string_view text, size_t max) {
  if (text.size() <= max) return std::string(text);
  // text[end] is the first byte dropped, so a continuation byte there means the cut splits a
  // character. With max 2, "aé" (3 bytes) backs up to 1 and gives "a... (3 bytes)".
  size_t end = max;
  // Not inside a UTF-8 sequence: back up over continuation bytes.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " bytes)";
}

const char* toString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::write(LogLevel level, std::string text) {
  LogLine line{level, frame_, std::move(text)};
  if (sink_) sink_(line);
  // At 20000 lines the oldest 10000 go in one erase, so later searches no longer see them.
  if (lines_.size() >= kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 2);
  lines_.push_back(std::move(line));
}

int Log::count(LogLevel level, const std::string& containing) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.level == level && l.text.find(containing) != std::string::npos) ++n;
  return n;
}

bool Log::contains(const std::string& text) const {
  for (const auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

void printLogLine(const LogLine& line) {
  std::fprintf(stderr, "[frame %lld] %s: %s\n", static_cast<long long>(line.frame), toString(line.level),
               line.text.c_str());
}

}  // namespace engine
