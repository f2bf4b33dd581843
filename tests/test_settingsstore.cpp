#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <climits>
#include <cstdio>
#include <functional>

#include "platform/SettingsStore.h"

namespace {

// QSettings fixes the user's config folder at its first use. The shared test
// main points it at a private folder; in case it does not, one is set here
// during static initialisation, before main() runs.
QTemporaryDir& FallbackConfigHome() {
  static QTemporaryDir dir;
  return dir;
}
const bool fallbackSet = [] {
  if (!qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FallbackConfigHome().path()));
  return true;
}();

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fallbackSet);
    path_ = platform::SettingsStore().location();
    // Never touch the real user's settings: only a private temporary folder.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_TRUE(configHome.startsWith(QDir::tempPath() + QLatin1Char('/'))) << configHome.toStdString();
    ASSERT_TRUE(path_.startsWith(configHome + QLatin1Char('/'))) << path_.toStdString();
    ASSERT_TRUE(path_.endsWith(QLatin1String("/Duskmoor/Tintwright.conf"))) << path_.toStdString();
    QFile::remove(path_);
    QDir().mkpath(QFileInfo(path_).absolutePath());
  }
  void TearDown() override {
    QFile::setPermissions(QFileInfo(path_).absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(path_);
  }

  void writeRaw(const QByteArray& content) {
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(content), content.size());
  }
  QByteArray readRaw() {
    QFile f(path_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Runs `body` as an ordinary user and returns its result. File
  // permissions do not bind root, and CI runs the tests as root: then the
  // body runs in a child process that hands the settings file and folder to
  // the user "nobody" and drops to it.
  int asOrdinaryUser(const std::function<int()>& body) {
    if (geteuid() != 0) return body();
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return 90;
    const QString folder = QFileInfo(path_).absolutePath();
    for (const QString& p : {folder, path_})
      if (::chown(QFile::encodeName(p).constData(), nobody->pw_uid, nobody->pw_gid) != 0) return 91;
    // Every private folder above it must let that user pass.
    for (QDir d(folder); d.cdUp() && d.absolutePath().startsWith(QDir::tempPath() + QLatin1Char('/'));) {
      const QFile::Permissions perms = QFile::permissions(d.absolutePath());
      QFile::setPermissions(d.absolutePath(), perms | QFile::ExeOther);
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
        _exit(92);
      _exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 93;
    return WEXITSTATUS(status);
  }

  QString path_;
};

TEST_F(SettingsStoreTest, MissingValuesGiveDefaults) {
  platform::SettingsStore store;
  EXPECT_FALSE(store.contains("layout"));
  EXPECT_TRUE(store.readBool("uppercase", true));
  EXPECT_FALSE(store.readBool("uppercase", false));
  EXPECT_EQ(store.readInteger("layout", 2), 2);
  EXPECT_EQ(store.readString("palettename", "none"), "none");
}

TEST_F(SettingsStoreTest, ValuesSurviveANewStore) {
  const QString strings[] = {
      "",         "plain",       "a, b, c",        "\"quoted\"",   "@Variant(x)",
      "@@",       "line\nbreak", "tab\there",      "semi;colon=1", "#not a comment",
      " padded ", "Grün ✓",      "C:\\dir\\f.plt",
  };
  const int integers[] = {0, -1, 2, 14772545, INT_MAX, INT_MIN};
  {
    platform::SettingsStore store;
    store.writeBool("yes", true);
    store.writeBool("no", false);
    for (size_t i = 0; i < std::size(integers); ++i) store.writeInteger(QString("int%1").arg(i), integers[i]);
    for (size_t i = 0; i < std::size(strings); ++i) store.writeString(QString("str%1").arg(i), strings[i]);
  }
  const QByteArray raw = readRaw();
  EXPECT_TRUE(raw.contains("yes=TRUE\n")) << raw.toStdString();
  EXPECT_TRUE(raw.contains("no=FALSE\n")) << raw.toStdString();

  platform::SettingsStore store;
  EXPECT_TRUE(store.readBool("yes", false));
  EXPECT_FALSE(store.readBool("no", true));
  for (size_t i = 0; i < std::size(integers); ++i) {
    SCOPED_TRACE(integers[i]);
    EXPECT_EQ(store.readInteger(QString("int%1").arg(i), 7), integers[i]);
  }
  for (size_t i = 0; i < std::size(strings); ++i) {
    SCOPED_TRACE(strings[i].toStdString());
    EXPECT_TRUE(store.contains(QString("str%1").arg(i)));
    EXPECT_EQ(store.readString(QString("str%1").arg(i), "default"), strings[i]);
  }
}

TEST_F(SettingsStoreTest, ReadsBooleanWordsAndIntegersStrictly) {
  writeRaw(
      "[General]\n"
      "b_Y=Y\nb_y=y\nb_yes=Yes\nb_TRUE=TRUE\nb_true=true\n"
      "b_N=N\nb_no=no\nb_NO=NO\nb_false=False\n"
      "b_1=1\nb_0=0\nb_on=on\nb_empty=\nb_TRUEish=TRUEx\nb_list=TRUE, FALSE\n"
      "i_42=42\ni_neg=-7\ni_max=2147483647\ni_min=-2147483648\n"
      "i_over=2147483648\ni_under=-2147483649\ni_hex=0x10\ni_exp=1e3\ni_frac=3.5\n"
      "i_suffix=12abc\ni_empty=\ni_word=TRUE\ni_list=1, 2\n");
  platform::SettingsStore store;
  struct BoolRow {
    const char* key;
    int expected;  // 1 true, 0 false, -1 default
  };
  const BoolRow bools[] = {
      {"b_Y", 1},  {"b_y", 1},   {"b_yes", 1},    {"b_TRUE", 1},     {"b_true", 1},
      {"b_N", 0},  {"b_no", 0},  {"b_NO", 0},     {"b_false", 0},    {"b_1", -1},
      {"b_0", -1}, {"b_on", -1}, {"b_empty", -1}, {"b_TRUEish", -1}, {"b_list", -1},
  };
  for (const BoolRow& row : bools) {
    SCOPED_TRACE(row.key);
    if (row.expected < 0) {
      EXPECT_TRUE(store.readBool(row.key, true));
      EXPECT_FALSE(store.readBool(row.key, false));
    } else {
      EXPECT_EQ(store.readBool(row.key, row.expected == 0), row.expected == 1);
    }
  }
  struct IntRow {
    const char* key;
    int expected;  // INT_MIN + 1 stands for "the default"
  };
  constexpr int kDefault = INT_MIN + 1;
  const IntRow ints[] = {
      {"i_42", 42},         {"i_neg", -7},          {"i_max", INT_MAX},    {"i_min", INT_MIN},
      {"i_over", kDefault}, {"i_under", kDefault},  {"i_hex", kDefault},   {"i_exp", kDefault},
      {"i_frac", kDefault}, {"i_suffix", kDefault}, {"i_empty", kDefault}, {"i_word", kDefault},
      {"i_list", kDefault},
  };
  for (const IntRow& row : ints) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(store.readInteger(row.key, kDefault), row.expected);
  }
}

TEST_F(SettingsStoreTest, DamagedFilesGiveDefaultsAndCanBeRewritten) {
  QByteArray noise(4096, '\0');
  QRandomGenerator rng(20240517);
  for (char& c : noise) c = static_cast<char>(rng.bounded(256));
  struct Row {
    const char* name;
    QByteArray content;
  };
  const Row rows[] = {
      {"random bytes", noise},
      {"random bytes after a header", QByteArray("[General]\n") + noise},
      {"truncated lines", "[General\nlayout\nuppercase=TR\npalettename"},
      {"wrong types", "[General]\nlayout=@Rect(1 2 3 4)\nuppercase=@ByteArray(TRUE)\npalettename=a, b\n"},
      {"damaged serialised variants",
       QByteArray("[General]\nlayout=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QFoo\\xff)\n"
                  "uppercase=@Variant(\\0\\0\\0\\x1)\npalettename=@Variant(\\xff\\xff\\xff\\xff\\xff)\n")},
      {"NUL bytes", QByteArray("[General]\nlayout=\0\0\0\nuppercase=\0TRUE\n", 36)},
      {"only a BOM", "\xEF\xBB\xBF"},
      {"keys in another section", "[Other]\nlayout=5\nuppercase=FALSE\npalettename=x\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    writeRaw(row.content);
    {
      platform::SettingsStore store;
      EXPECT_EQ(store.readInteger("layout", 2), 2);
      EXPECT_TRUE(store.readBool("uppercase", true));
      EXPECT_EQ(store.readString("palettename", "def"), "def");
      store.writeInteger("layout", 1);
      store.writeString("palettename", "mine");
    }
    platform::SettingsStore store;
    EXPECT_EQ(store.readInteger("layout", 2), 1);
    EXPECT_EQ(store.readString("palettename", "def"), "mine");
  }
}

TEST_F(SettingsStoreTest, UnreadableFileGivesDefaultsAndIsLeftAlone) {
  writeRaw("[General]\nlayout=0\nuppercase=FALSE\n");
  ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::Permissions{}));
  const int outcome = asOrdinaryUser([] {
    platform::SettingsStore store;
    const bool defaults = store.readInteger("layout", 2) == 2 && store.readBool("uppercase", true);
    store.writeInteger("layout", 1);
    store.flush();
    return defaults ? 0 : 1;
  });
  EXPECT_EQ(outcome, 0) << "1: the unreadable values did not give the defaults";
  ASSERT_TRUE(QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_EQ(readRaw(), "[General]\nlayout=0\nuppercase=FALSE\n");
}

TEST_F(SettingsStoreTest, NeverRewritesTheFileInPlace) {
  // The file itself stays writable but its folder does not: a save can then
  // only succeed by overwriting the file in place, which must not happen.
  writeRaw("[General]\nlayout=0\n");
  const QString folder = QFileInfo(path_).absolutePath();
  const int outcome = asOrdinaryUser([&] {
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner)) return 1;
    platform::SettingsStore store;
    store.writeInteger("layout", 1);
    store.writeString("palettename", "x");
    return store.flush() ? 2 : 0;
  });
  EXPECT_EQ(outcome, 0) << "1: folder not made read-only, 2: the save reported success";
  EXPECT_EQ(readRaw(), "[General]\nlayout=0\n");
}

// A save follows the rule of platform/FileAccess.h, as a palette save does: a
// link stays a link to the file written, its mode stays, nothing is left over.
TEST_F(SettingsStoreTest, SaveKeepsALinkAndThePermissionBits) {
  QTemporaryDir elsewhere;
  const QByteArray target = QFile::encodeName(elsewhere.filePath(QStringLiteral("real.conf")));
  ASSERT_TRUE(QFile::link(QFile::decodeName(target), path_));
  writeRaw("[General]\nlayout=0\n");  // through the link
  ASSERT_EQ(::chmod(target.constData(), 0640), 0);
  platform::SettingsStore store;
  store.writeInteger("layout", 1);
  ASSERT_TRUE(store.flush()) << store.lastError().toStdString();
  EXPECT_EQ(QFileInfo(path_).symLinkTarget(), QFile::decodeName(target));  // empty unless a link
  EXPECT_TRUE(readRaw().contains("layout=1"));
  struct stat st {};
  EXPECT_TRUE(::stat(target.constData(), &st) == 0 && (st.st_mode & 07777) == 0640) << std::oct << st.st_mode;
  EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            1);
}

TEST_F(SettingsStoreTest, EqualValuesAreNotWrittenAgain) {
  // No "[General]" header: any save by the store would add one.
  const QByteArray content = "layout=3\nuppercase=TRUE\nalpha=FALSE\npalettename=abc\n";
  writeRaw(content);
  {
    platform::SettingsStore store;
    store.writeInteger("layout", 3);
    store.writeBool("uppercase", true);
    store.writeBool("alpha", false);
    store.writeString("palettename", "abc");
    store.flush();
  }
  EXPECT_EQ(readRaw(), content);
  {
    platform::SettingsStore store;
    store.writeInteger("layout", 4);
  }
  platform::SettingsStore store;
  EXPECT_EQ(store.readInteger("layout", 2), 4);
  EXPECT_TRUE(store.readBool("uppercase", false));
  EXPECT_EQ(store.readString("palettename", ""), "abc");
}

// A save waits about a second for a lock at most, whatever lock file is
// there: one that holds no lock is removed and the save goes ahead; a lock
// another program really holds fails the save, with the reason, and the
// store's destruction does not wait again. (The bound below is far above a
// second and far below the 30 s a lock file once held every close.)
TEST_F(SettingsStoreTest, LockFilesHoldASaveBackABriefMomentAtMost) {
  const QString lockPath = path_ + QStringLiteral(".lock");
  struct Row {
    const char* name;
    QByteArray content;  // of a lock file nobody holds
    bool heldByARunningProgram;
    bool saved;
  };
  const Row rows[] = {
      {"empty, just made", "", false, true},
      {"damaged", "not a lock\n\xff\n", false, true},
      {"left by a program that has ended",
       "2147483646\ntintwright\n" + QSysInfo::machineHostName().toUtf8() + "\n", false, true},
      {"held by a running program", "", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row's file differs in length from the one before, so no cached
    // copy of the previous row's file can pass for it.
    const QByteArray before =
        "[General]\nlayout=0\nrow=" + QByteArray(static_cast<int>(&row - rows) + 1, 'x') + "\n";
    writeRaw(before);
    QLockFile held(lockPath);
    if (row.heldByARunningProgram) {
      ASSERT_TRUE(held.tryLock(0));
    } else {
      QFile lock(lockPath);
      ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
      lock.write(row.content);
    }
    QElapsedTimer clock;
    clock.start();
    {
      platform::SettingsStore store;
      store.writeInteger("layout", 1);
      EXPECT_EQ(store.flush(), row.saved);
      if (row.saved) {
        EXPECT_EQ(store.lastError(), "");
      } else {
        EXPECT_TRUE(store.lastError().contains(lockPath)) << store.lastError().toStdString();
      }
    }
    EXPECT_LT(clock.elapsed(), 10000);
    QByteArray after = before;
    if (row.saved) after.replace("layout=0", "layout=1");
    EXPECT_EQ(readRaw(), after);
    held.unlock();
    QFile::remove(lockPath);
  }
}

// A settings file far beyond any real one (or no file at all) is not read:
// it is set aside whole, the user is told once with both names, the
// defaults are used and the next save writes a small file again.
TEST_F(SettingsStoreTest, OversizedOrStrangeFilesAreSetAside) {
  const QString aside = path_ + QStringLiteral(".damaged");
  const QByteArray header = "[General]\nlayout=0\n";
  struct Row {
    const char* name;
    std::function<void()> make;
    bool setAside;
  };
  const Row rows[] = {
      {"exactly 1 MiB is read",
       [&] { writeRaw(header + QByteArray(platform::SettingsStore::kMaxFileSize - header.size(), ';')); },
       false},
      {"one byte more is set aside",
       [&] { writeRaw(header + QByteArray(platform::SettingsStore::kMaxFileSize - header.size() + 1, ';')); },
       true},
      {"a named pipe is set aside, never opened",
       [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0); }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QFile::remove(path_);
    QFile::remove(aside);
    row.make();
    const qint64 sizeBefore = QFileInfo(path_).size();
    const bool fileBefore = QFileInfo(path_).isFile();
    {
      platform::SettingsStore store;
      EXPECT_EQ(store.readInteger("layout", 2), row.setAside ? 2 : 0);
      if (row.setAside) {
        EXPECT_TRUE(store.startNotice().contains(path_)) << store.startNotice().toStdString();
        EXPECT_TRUE(store.startNotice().contains(aside)) << store.startNotice().toStdString();
        EXPECT_EQ(QFileInfo(aside).size(), sizeBefore);
        EXPECT_EQ(QFileInfo(aside).isFile(), fileBefore);
      } else {
        EXPECT_EQ(store.startNotice(), "");
        EXPECT_FALSE(QFileInfo::exists(aside));
      }
      store.writeInteger("layout", 1);
    }
    EXPECT_EQ(platform::SettingsStore().readInteger("layout", 2), 1);
    if (row.setAside) {
      EXPECT_EQ(readRaw(), "[General]\nlayout=1\n");
    }
  }
  QFile::remove(aside);
}

}  // namespace
