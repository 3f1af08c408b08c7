#include "ScoreFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "ScoreText.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#endif

namespace totepon {
namespace fs = std::filesystem;

std::int16_t ReadBestScore(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line, '\r')) return 0;
  return BestScoreOfText(line);
}

namespace {

SaveOutcome Problem(const fs::path& file, const std::string& what) {
  return {"could not save the best score to " + file.string() + ": " + what};
}

#if !defined(_WIN32)
// Creates a new file beside target, open for writing, with the permissions
// of the file it will replace (or, for a first save, those the umask allows).
// Gives the descriptor and fills in name, or gives -1 with errno set.
int CreateTemporary(const fs::path& target, std::string& name) {
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  const std::string stem = (target.parent_path() / ("." + target.filename().string() + ".")).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;  // left by a save that was killed
    if (fd >= 0 && replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
      const int saved = errno;
      ::close(fd);
      ::unlink(name.c_str());
      errno = saved;
      return -1;
    }
    return fd;
  }
  return -1;
}

// Writes text to a fresh file beside target and flushes it to the disk.
// Gives the temporary file's path, or an empty path with errno set.
fs::path WriteTemporary(const fs::path& target, const std::string& text) {
  std::string name;
  const int fd = CreateTemporary(target, name);
  if (fd < 0) return {};
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = ::fsync(fd) == 0 && ok;
  const int saved = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(name.c_str());
    errno = saved ? saved : EIO;
    return {};
  }
  return name;
}

// Puts the temporary file in the target's place in one step.
bool Replace(const fs::path& temporary, const fs::path& target, std::error_code& error) {
  fs::rename(temporary, target, error);
  return !error;
}
#else
// Writes text to a new file beside target, under a name of this process's
// own, and flushes it to the disk. Gives the temporary file's path, or an
// empty path with errno set.
fs::path WriteTemporary(const fs::path& target, const std::string& text) {
  const std::wstring stem = L"." + target.filename().wstring() + L"." + std::to_wstring(::_getpid()) + L"-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path name = target.parent_path() / (stem + std::to_wstring(attempt));
    const int fd =
        ::_wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0 && errno == EEXIST) continue;  // left by a save that was killed
    if (fd < 0) return {};
    bool ok = ::_write(fd, text.data(), static_cast<unsigned>(text.size())) == static_cast<int>(text.size());
    ok = ::_commit(fd) == 0 && ok;
    const int saved = errno;
    ok = ::_close(fd) == 0 && ok;
    if (!ok) {
      ::_wunlink(name.c_str());
      errno = saved ? saved : EIO;
      return {};
    }
    return name;
  }
  return {};
}

// Puts the temporary file in the target's place in one step, and returns
// only once the move is on the disk.
bool Replace(const fs::path& temporary, const fs::path& target, std::error_code& error) {
  if (::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
  return false;
}
#endif

}  // namespace

SaveOutcome SaveBestScore(const fs::path& file, std::int16_t best) {
  std::error_code error;
  // A score file made read-only is the player's to keep: it is not replaced.
  const fs::file_status status = fs::status(file, error);
  if (fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none) {
    return Problem(file, "the file is read-only");
  }
  fs::create_directories(file.parent_path(), error);
  if (error) return Problem(file, error.message());
  const fs::path temporary = WriteTemporary(file, ScoreFileText(best));
  if (temporary.empty()) return Problem(file, std::strerror(errno));
  if (!Replace(temporary, file, error)) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Problem(file, error.message());
  }
  return {};
}

}  // namespace totepon
