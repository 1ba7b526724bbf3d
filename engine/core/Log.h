#pragma once
// The debug log: info, warning and error lines stamped with the frame number.
// Tests capture lines; the runner echoes them as they come.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  int64_t frame;
  std::string text;
};

const char* toString(LogLevel level);

// A value as a message shows it: up to `max` bytes, a longer one cut on a
// character boundary with "... (N bytes)" after it, so a 100 MB key or path
// never floods the terminal.
std::string cutForMessage(std::string_view text, size_t max = 200);

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void info(std::string text) { write(LogLevel::Info, std::move(text)); }
  void warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
  void error(std::string text) { write(LogLevel::Error, std::move(text)); }
  void write(LogLevel level, std::string text);

  // The frame number stamped on each line.
  void setFrame(int64_t frame) { frame_ = frame; }
  int64_t frame() const { return frame_; }

  // Lines are kept (bounded) for tests and passed to the sink if one is set.
  void setSink(Sink sink) { sink_ = std::move(sink); }
  const std::vector<LogLine>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // Lines of a level containing the given text.
  int count(LogLevel level, const std::string& containing = "") const;
  bool contains(const std::string& text) const;

  static constexpr size_t kKeptLines = 20000;

 private:
  int64_t frame_ = 0;
  std::vector<LogLine> lines_;
  Sink sink_;
};

// Writes a line to stderr in the runner's format: "[frame 12] warning: text".
void printLogLine(const LogLine& line);

}  // namespace engine
