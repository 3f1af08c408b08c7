#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

namespace totepon::testing {

class TempFolder {
 public:
  // A new folder, open to its owner only, under a random name in the system's
  // temporary folder (on Windows too, which has no mkdtemp).
  TempFolder() {
    namespace fs = std::filesystem;
    std::random_device random;
    const fs::path temporary = fs::temp_directory_path();
    do {
      path_ = temporary / ("totepon-test-" + std::to_string(random()));
    } while (!fs::create_directory(path_));  // false: the name was taken
    fs::permissions(path_, fs::perms::owner_all);
  }
  // Removes the folder, whatever a test left read-only in it (Windows does
  // not delete a read-only file).
  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_all, error);
    for (fs::recursive_directory_iterator entry(path_, error), end; !error && entry != end; entry.increment(error)) {
      std::error_code ignored;
      fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace totepon::testing
