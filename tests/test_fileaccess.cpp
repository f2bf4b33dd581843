// Palette files as the file system sees them (platform/FileAccess under
// platform/PaletteFiles): what a save keeps (permission bits, owner, links),
// what a load refuses (pipes, devices, sockets, folders) and that no save,
// however it ends, leaves a temporary behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "platform/PaletteFiles.h"
#include "state/PaletteFile.h"
#include "state/PaletteSlots.h"
#include "tests/FileSupport.h"

namespace fs = std::filesystem;

namespace {

using file_test::ReadAll;
using file_test::WriteAll;

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

using file_test::TempDir;

struct stat Stat(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st;
}

// A palette other than the default, so that a save is seen in the bytes.
TPaletteColors RedPalette() {
  TPaletteColors colors = TPaletteSlots::kDefaultColors;
  colors[0] = 0x000000FF;
  return colors;
}

// A load that would block on a pipe must fail the test, not hang it: after
// a deadline the watchdog opens the pipe for writing, which ends a blocked
// open, and the load then returns something the test does not expect.
class PipeWatchdog {
 public:
  explicit PipeWatchdog(fs::path pipe)
      : thread_([this, pipe = std::move(pipe)] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, std::chrono::seconds(5), [this] { return finished_; })) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
          }
        }) {}
  ~PipeWatchdog() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

TEST(PaletteFileOnDisk, SaveKeepsWhatTheFileIsAndLoadRefusesWhatIsNoFile) {
  const std::string saved = FormatPaletteFile(RedPalette());
  const std::string old = FormatPaletteFile(TPaletteSlots::kDefaultColors);
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  // As root the owner can be handed to someone else and must come back;
  // otherwise the file is ours and stays ours.
  const bool root = ::geteuid() == 0;
  const uid_t otherUser = root ? nobody->pw_uid : ::geteuid();
  const gid_t otherGroup = root ? nobody->pw_gid : ::getegid();

  struct Row {
    const char* name;
    // Makes the files and returns the name the user chose.
    std::function<fs::path(const fs::path& dir)> setup;
    bool save;          // else load
    std::string error;  // after "Cannot create/open file "NAME". "; empty: succeeds
    std::function<void(const fs::path& dir)> check;
  };
  const Row rows[] = {
      {"a 0600 palette stays 0600",
       [&](const fs::path& d) {
         WriteAll(d / "p.plt", old);
         fs::permissions(d / "p.plt", fs::perms::owner_read | fs::perms::owner_write);
         return d / "p.plt";
       },
       true, "",
       [&](const fs::path& d) {
         EXPECT_EQ(Stat(d / "p.plt").st_mode & 07777, 0600u);
         EXPECT_EQ(ReadAll(d / "p.plt"), saved);
       }},
      {"a 0664 palette stays 0664",
       [&](const fs::path& d) {
         WriteAll(d / "p.plt", old);
         ::chmod((d / "p.plt").c_str(), 0664);
         return d / "p.plt";
       },
       true, "", [&](const fs::path& d) { EXPECT_EQ(Stat(d / "p.plt").st_mode & 07777, 0664u); }},
      {"owner and group stay",
       [&](const fs::path& d) {
         WriteAll(d / "p.plt", old);
         EXPECT_EQ(::chown((d / "p.plt").c_str(), otherUser, otherGroup), 0);
         return d / "p.plt";
       },
       true, "",
       [&](const fs::path& d) {
         EXPECT_EQ(Stat(d / "p.plt").st_uid, otherUser);
         EXPECT_EQ(Stat(d / "p.plt").st_gid, otherGroup);
       }},
      {"a link stays a link and its target is written",
       [&](const fs::path& d) {
         fs::create_directory(d / "real");
         WriteAll(d / "real" / "target.plt", old);
         fs::create_symlink("real/target.plt", d / "link.plt");
         return d / "link.plt";
       },
       true, "",
       [&](const fs::path& d) {
         EXPECT_TRUE(fs::is_symlink(d / "link.plt"));
         EXPECT_EQ(fs::read_symlink(d / "link.plt"), "real/target.plt");
         EXPECT_EQ(ReadAll(d / "real" / "target.plt"), saved);
       }},
      {"a chain of links ending nowhere makes the last one's target",
       [&](const fs::path& d) {
         fs::create_symlink(d / "second.plt", d / "first.plt");
         fs::create_symlink("new.plt", d / "second.plt");
         return d / "first.plt";
       },
       true, "",
       [&](const fs::path& d) {
         EXPECT_TRUE(fs::is_symlink(d / "first.plt"));
         EXPECT_TRUE(fs::is_symlink(d / "second.plt"));
         EXPECT_EQ(ReadAll(d / "new.plt"), saved);
       }},
      {"a save over a named pipe is refused",
       [&](const fs::path& d) {
         EXPECT_EQ(::mkfifo((d / "pipe.plt").c_str(), 0600), 0);
         return d / "pipe.plt";
       },
       true, "It is a named pipe, not a file",
       [&](const fs::path& d) { EXPECT_EQ(fs::status(d / "pipe.plt").type(), fs::file_type::fifo); }},
      {"a stale temporary of a killed save goes, other names stay",
       [&](const fs::path& d) {
         WriteAll(d / "p.plt", old);
         WriteAll(d / ".p.plt.tw-k1lled", "half");
         WriteAll(d / ".p.plt.tw-short", "mine");
         WriteAll(d / ".q.plt.tw-k1lled", "another file's");
         return d / "p.plt";
       },
       true, "",
       [&](const fs::path& d) {
         EXPECT_EQ(Entries(d), (std::vector<std::string>{".p.plt.tw-short", ".q.plt.tw-k1lled", "p.plt"}));
       }},
      {"a named pipe nobody writes to is refused at once",
       [&](const fs::path& d) {
         EXPECT_EQ(::mkfifo((d / "pipe.plt").c_str(), 0600), 0);
         return d / "pipe.plt";
       },
       false, "It is a named pipe, not a file", nullptr},
      {"a device is refused", [&](const fs::path&) { return fs::path("/dev/zero"); }, false,
       "It is a device, not a file", nullptr},
      {"a socket is refused",
       [&](const fs::path& d) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::snprintf(address.sun_path, sizeof address.sun_path, "%s", (d / "socket.plt").c_str());
         EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(s);
         return d / "socket.plt";
       },
       false, "It is a socket, not a file", nullptr},
      {"a folder is refused",
       [&](const fs::path& d) {
         fs::create_directory(d / "folder.plt");
         return d / "folder.plt";
       },
       false, "It is a folder, not a file", nullptr},
      {"a link to a palette loads it",
       [&](const fs::path& d) {
         WriteAll(d / "red.plt", saved);
         fs::create_symlink("red.plt", d / "link.plt");
         return d / "link.plt";
       },
       false, "", [&](const fs::path&) {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    const fs::path chosen = row.setup(dir.path());
    TPaletteSlots palette;
    std::string error;
    if (row.save) {
      palette.restore(RedPalette(), "");
      error = platform::SavePalette(palette, chosen);
    } else {
      PipeWatchdog watchdog(chosen);
      error = platform::LoadPalette(palette, chosen).error;
    }
    const std::string verb = row.save ? "create" : "open";
    EXPECT_EQ(error,
              row.error.empty() ? "" : "Cannot " + verb + " file \"" + chosen.string() + "\". " + row.error);
    if (!row.save) {
      EXPECT_EQ(palette.colors(), row.error.empty() ? RedPalette() : TPaletteSlots::kDefaultColors);
    }
    if (row.check) row.check(dir.path());
  }
}

// Saves killed at any moment: a child saves over and over and reports each
// save on a pipe; it is killed after a random number of them, so the kill
// lands somewhere inside the next one. One more save must then leave the
// palette and nothing else.
TEST(PaletteFileOnDisk, KilledSavesLeaveNoTemporaryBehind) {
  TempDir dir;
  const fs::path file = dir.path() / "busy.plt";
  std::mt19937 random(20240611);
  for (int round = 0; round < 16; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      TPaletteSlots palette;
      for (unsigned n = 0;; ++n) {
        palette.store(0, n);
        if (!platform::SavePalette(palette, file).empty()) _exit(1);
        if (::write(report[1], "s", 1) != 1) _exit(2);
      }
    }
    ::close(report[1]);
    const int saves = std::uniform_int_distribution<int>(1, 20)(random);
    char c;
    for (int n = 0; n < saves; ++n) ASSERT_EQ(::read(report[0], &c, 1), 1) << "the saving child failed";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(report[0]);
  }
  TPaletteSlots palette;
  palette.restore(RedPalette(), "");
  ASSERT_EQ(platform::SavePalette(palette, file), "");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"busy.plt"});
  EXPECT_EQ(ReadAll(file), FormatPaletteFile(RedPalette()));
}

TEST(PaletteFileOnDisk, ANameWithoutExtensionOpensThePlt) {
  TempDir dir;
  WriteAll(dir.path() / "warm.plt", "");
  WriteAll(dir.path() / "plain", "");
  struct Row {
    const char* typed;
    const char* opened;
  };
  const Row rows[] = {
      {"warm", "warm.plt"},      // the default extension added
      {"warm.plt", "warm.plt"},  // already there
      {"plain", "plain"},        // no plain.plt: the name as typed
      {"missing", "missing"},    // nothing exists: the load reports the typed name
      {"warm.txt", "warm.txt"},  // another extension is left alone
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    EXPECT_EQ(platform::PaletteFileToOpen(dir.path() / row.typed), dir.path() / row.opened);
  }
}

}  // namespace
