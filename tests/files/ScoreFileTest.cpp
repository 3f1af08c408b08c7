// The desktop's score file: read back, saved in one step, on POSIX systems
// and on Windows.
#include "ScoreFile.h"

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#else
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <random>
#endif

#include "ScoreText.h"
#include "ScoreTextCases.h"
#include "TempFolder.h"

namespace totepon {
namespace {

using testing::ReadFile;
using testing::ScoreTextCase;
using testing::TempFolder;
using testing::WriteFile;

class ReadBestScoreTest : public ::testing::TestWithParam<ScoreTextCase> {};

TEST_P(ReadBestScoreTest, ReadsTheFirstLineAsARoundedNumber) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  WriteFile(file, GetParam().bytes);
  EXPECT_EQ(ReadBestScore(file), GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadBestScoreTest, ::testing::ValuesIn(testing::ScoreTextCases()),
                         [](const ::testing::TestParamInfo<ScoreTextCase>& info) { return info.param.name; });

TEST(ReadBestScoreTest, AMissingFileOrFolderGivesZero) {
  TempFolder folder;
  EXPECT_EQ(ReadBestScore(folder / "Data/score.dat"), 0);
  std::filesystem::create_directory(folder / "Data");
  EXPECT_EQ(ReadBestScore(folder / "Data/score.dat"), 0);
}

TEST(ReadBestScoreTest, AFolderInPlaceOfTheFileGivesZero) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "Data/score.dat");
  EXPECT_EQ(ReadBestScore(folder / "Data/score.dat"), 0);
}

long EntriesIn(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

TEST(SaveBestScoreTest, WritesExactlyTheFileTextAndReadsBack) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  for (int best : {0, 12, 32767}) {
    ASSERT_TRUE(SaveBestScore(file, static_cast<std::int16_t>(best)));
    EXPECT_EQ(ReadFile(file), ScoreFileText(static_cast<std::int16_t>(best)));
    EXPECT_EQ(ReadBestScore(file), best);
  }
}

TEST(SaveBestScoreTest, CreatesAMissingDataFolder) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  ASSERT_TRUE(SaveBestScore(file, 7));
  EXPECT_EQ(ReadFile(file), " 7 \r\n");
}

TEST(SaveBestScoreTest, ReplacesTheWholeOldFileAndLeavesNothingElse) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  WriteFile(file, " 3 \r\n 99999 \r\nsome long trailing text that must go\r\n");
  ASSERT_TRUE(SaveBestScore(file, 12));
  EXPECT_EQ(ReadFile(file), " 12 \r\n");
  EXPECT_EQ(EntriesIn(folder / "Data"), 1) << "no temporary file is left behind";
}

TEST(SaveBestScoreTest, FailsWithoutHarmWhenTheFileCannotBeReplaced) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  std::filesystem::create_directories(file / "inside");  // a non-empty folder where the file should be
  EXPECT_FALSE(SaveBestScore(file, 5));
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_EQ(EntriesIn(folder / "Data"), 1) << "the temporary file is removed";
}

TEST(SaveBestScoreTest, LeavesAReadOnlyFileAlone) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  WriteFile(file, " 3 \r\n");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_FALSE(SaveBestScore(file, 12));
  EXPECT_EQ(ReadFile(file), " 3 \r\n");
}

#if defined(__EMSCRIPTEN__)
// The browser build runs these tests under node, which gives a program
// neither processes to kill nor permission bits that hold; the page keeps
// its score in the browser's storage.
#elif !defined(_WIN32)
// POSIX: permission bits and the umask, ordinary users and root, fork and
// kill.

// The save's permissions against a umask: a replaced file keeps its own bits,
// a new one gets what the umask allows.
struct ModeCase {
  const char* name;
  int oldMode;  // -1: there is no file yet
  mode_t umask;
  int savedMode;
};

class SavePermissionsTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SavePermissionsTest, KeepsTheOldFilesBitsOrFollowsTheUmask) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  if (GetParam().oldMode >= 0) {
    WriteFile(file, " 3 \r\n");
    ASSERT_EQ(::chmod(file.c_str(), GetParam().oldMode), 0);
  }
  const mode_t before = ::umask(GetParam().umask);
  const bool saved = static_cast<bool>(SaveBestScore(file, 12));
  ::umask(before);
  ASSERT_TRUE(saved);
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, static_cast<mode_t>(GetParam().savedMode));
  EXPECT_EQ(ReadFile(file), " 12 \r\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, SavePermissionsTest,
                         ::testing::Values(ModeCase{"privateFileStaysPrivate", 0600, 022, 0600},
                                           ModeCase{"privateFileStaysPrivateWithAnOpenUmask", 0600, 0, 0600},
                                           ModeCase{"groupWritableFileStaysSo", 0664, 022, 0664},
                                           ModeCase{"groupReadableFileStaysSo", 0640, 077, 0640},
                                           ModeCase{"newFileFollowsACommonUmask", -1, 022, 0644},
                                           ModeCase{"newFileFollowsAStrictUmask", -1, 077, 0600},
                                           ModeCase{"newFileFollowsAGroupUmask", -1, 002, 0664}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// Saves in a child process; as root, the child first becomes an ordinary
// user, for whom a folder's permissions count. Gives whether the save worked.
bool SaveAsAnOrdinaryUser(const std::filesystem::path& file, std::int16_t best) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    ::_exit(SaveBestScore(file, best) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SaveBestScoreTest, FailsWithoutHarmInAFolderItCannotWrite) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  WriteFile(file, " 3 \r\n");
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(folder / "Data",
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(file,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read | fs::perms::others_write);
  EXPECT_FALSE(SaveAsAnOrdinaryUser(file, 12));
  EXPECT_EQ(ReadFile(file), " 3 \r\n");
  EXPECT_EQ(EntriesIn(folder / "Data"), 1);

  // The same user can save once the folder lets them.
  fs::permissions(folder / "Data", fs::perms::all);
  EXPECT_TRUE(SaveAsAnOrdinaryUser(file, 12));
  EXPECT_EQ(ReadFile(file), " 12 \r\n");
}

// A child process saves score after score; it is killed at a random moment,
// and the file must hold one whole score, in the file's exact format.
TEST(SaveBestScoreTest, AKillAtAnyMomentLeavesOneWholeScore) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  ASSERT_TRUE(SaveBestScore(file, 1));
  const std::int16_t scores[] = {1, 32767, 12, 0, 4567};
  std::mt19937 random(2026);
  for (int round = 0; round < 150; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) (void)SaveBestScore(file, scores[i % 5]);
    }
    ::usleep(std::uniform_int_distribution<int>(0, 3000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string text = ReadFile(file);
    bool whole = false;
    for (std::int16_t score : scores) whole = whole || text == ScoreFileText(score);
    ASSERT_TRUE(whole) << "round " << round << ": \"" << text << '"';
  }
}
#else
// Windows: the program save_until_killed.exe, beside this one, saves score
// after score; once it has saved one, it is killed at a random moment, and
// the file must hold one whole score, in the file's exact format. Fewer
// rounds than Linux's: a program takes about 0.3 s to start under Wine, and
// a save that writes the file in place fails in the first round or two.
TEST(SaveBestScoreTest, AKillAtAnyMomentLeavesOneWholeScore) {
  TempFolder folder;
  const auto file = folder / "Data/score.dat";
  std::filesystem::create_directories(file.parent_path());
  std::wstring self(MAX_PATH, L'\0');
  self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  std::wstring command =
      L"\"" + std::filesystem::path(self).replace_filename(L"save_until_killed.exe").wstring() + L"\"";
  const std::int16_t scores[] = {1, 32767, 12, 0, 4567};
  std::mt19937 random(2026);
  for (int round = 0; round < 25; ++round) {
    std::filesystem::remove(file);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    // Wine now and then fails to start a program (error 1359, seen once on
    // a machine's first run): a start that failed proves nothing about the
    // save, so it is tried again, a few times.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
      if (attempt > 0) ::Sleep(200);
      started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.path().c_str(),
                                 &startup, &child) != 0;
    }
    ASSERT_TRUE(started) << "error " << ::GetLastError();
    // Its first save, then a random moment.
    const ULONGLONG deadline = ::GetTickCount64() + 30000;
    bool saved = false;
    while (!(saved = std::filesystem::exists(file)) && ::GetTickCount64() < deadline &&
           ::WaitForSingleObject(child.hProcess, 1) == WAIT_TIMEOUT) {
    }
    if (saved) ::Sleep(std::uniform_int_distribution<DWORD>(0, 3)(random));
    ::TerminateProcess(child.hProcess, 1);
    ::WaitForSingleObject(child.hProcess, INFINITE);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
    ASSERT_TRUE(saved) << "round " << round << ": the saver saved nothing";
    const std::string text = ReadFile(file);
    bool whole = false;
    for (std::int16_t score : scores) whole = whole || text == ScoreFileText(score);
    ASSERT_TRUE(whole) << "round " << round << ": \"" << text << '"';
  }
}
#endif

}  // namespace
}  // namespace totepon
