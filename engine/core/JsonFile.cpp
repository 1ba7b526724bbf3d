/*
 * Reads a whole regular file into memory under a size bound, and parses JSON text, reporting
 * failures as std::runtime_error. `origin` only labels the messages; `path` is what gets opened.
 * The descriptor is closed by hand, so a new exit between open and the final close needs its own
 * close.
 */
#include "engine/core/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

std::string fileKindOf(unsigned mode) {
  switch (mode & S_IFMT) {
    case S_IFREG: return "a regular file";
    case S_IFDIR: return "a folder";
    case S_IFIFO: return "a FIFO";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    case S_IFSOCK: return "a socket";
    case S_IFLNK: return "a symbolic link";
    default: return "not a file";
  }
}

std::string readTextFile(const std::string& path, const std::string& origin, size_t maxBytes) {
  const std::string who = cutForMessage(origin, 300);
  // c_str() would end at the NUL, so open would see a shorter, different path.
  if (path.find('\0') != std::string::npos) throw std::runtime_error(who + ": cannot be opened: the path holds a NUL byte");
  // O_NONBLOCK: opening a FIFO must not wait for a writer; fstat then refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw std::runtime_error(who + ": cannot be opened: " + std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Saved because close may overwrite errno.
    int e = errno;
    ::close(fd);
    throw std::runtime_error(who + ": cannot be read: " + std::strerror(e));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw std::runtime_error(who + ": not a regular file (" + fileKindOf(st.st_mode) + ")");
  }
  auto tooLarge = [&](size_t size) {
    return std::runtime_error(who + ": larger than the bound of " + std::to_string(maxBytes) + " bytes (" +
                              std::to_string(size) + " bytes)");
  };
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    throw tooLarge(static_cast<size_t>(st.st_size));
  }
  // Read one byte past the bound, so a file that grew meanwhile is refused too.
  std::string text(static_cast<size_t>(st.st_size) + 1, '\0');
  size_t got = 0;
  for (;;) {
    // The buffer is full only when the file holds more than fstat reported. With a bound of 100
    // and a reported size of 10 it grows 11, 22, 44, 88, 101; once 101 bytes are in, the file is
    // over the bound.
    if (got == text.size()) {
      if (text.size() > maxBytes) break;
      text.resize(std::min(text.size() * 2, maxBytes + 1));
    }
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    // A signal interrupted the call before any data came, so the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      ::close(fd);
      throw std::runtime_error(who + ": cannot be read: " + std::strerror(e));
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got > maxBytes) throw tooLarge(got);
  text.resize(got);
  return text;
}

nlohmann::json parseJson(const std::string& text, const std::string& origin) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(cutForMessage(origin, 300) + ": not valid JSON: " + e.what());
  }
}

}  // namespace engine
