#include "platform/profile/profile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform::profile {
namespace profile_profile_test {

namespace fs = std::filesystem;

class ProfileFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tavo_profile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = dir_ / "Config.ini";
  }
  void TearDown() override { fs::remove_all(dir_); }

  void writeRaw(const std::string& text) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  std::string readRaw() {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string read(std::string_view section, std::string_view key, std::string_view def = "") {
    return readString(path_, section, key, def, 501);
  }

  fs::path dir_;
  fs::path path_;
};

TEST_F(ProfileFile, MissingFileSectionOrKeyGivesTheDefault) {
  EXPECT_EQ(read("Configs", "Lang"), "");
  EXPECT_EQ(read("Configs", "Lang", "1033"), "1033");
  // The default loses its trailing blanks, as the classic call strips them.
  EXPECT_EQ(read("Configs", "Lang", " 10 33  "), " 10 33");

  writeRaw("[Configs]\nLang=2052\n");
  EXPECT_EQ(read("Other", "Lang", "d"), "d");
  EXPECT_EQ(read("Configs", "HistOper", "d"), "d");
  EXPECT_EQ(read("Configs", "Lang", "d"), "2052");
}

TEST_F(ProfileFile, ValuesAreTrimmedAndUnquoted) {
  writeRaw(
      "[Configs]\n"
      "Lang =   1033  \t\n"
      "  HistOper\t=\tShowfrmDescStat\n"
      "Quoted=\"  spaced  \"\n"
      "Single='x'\n"
      "Unbalanced=\"open\n"
      "Empty=\n"
      "NoEquals\n");
  struct Case {
    const char* key;
    const char* expected;
  } cases[] = {
      {"Lang", "1033"},        {"HistOper", "ShowfrmDescStat"}, {"Quoted", "  spaced  "},
      {"Single", "x"},         {"Unbalanced", "\"open"},        {"Empty", ""},
      {"NoEquals", "default"},
  };
  for (const auto& c : cases) EXPECT_EQ(read("Configs", c.key, "default"), c.expected) << c.key;
}

TEST_F(ProfileFile, NamesMatchWithoutCaseAndFirstSectionWins) {
  writeRaw("[ configs ]\nLANG=2052\n[Configs]\nLang=1033\nTipLowerVer=True\n");
  EXPECT_EQ(read("CONFIGS", "lang"), "2052");
  EXPECT_EQ(read(" Configs ", " Lang "), "2052");
  // Only the first section of a name is looked at.
  EXPECT_EQ(read("Configs", "TipLowerVer", "none"), "none");
}

TEST_F(ProfileFile, LongValuesAreCutToTheBuffer) {
  std::string longValue(600, 'x');
  ASSERT_TRUE(writeString(path_, "Configs", "HistOperTips", longValue));
  EXPECT_EQ(read("Configs", "HistOperTips"), std::string(500, 'x'));
  EXPECT_EQ(readString(path_, "Configs", "HistOperTips", "", 1), "");
  EXPECT_EQ(readString(path_, "Configs", "HistOperTips", "", 0), "");
  // The cut counts characters, not bytes, and never splits one.
  std::string chinese;
  for (int i = 0; i < 600; ++i) chinese += "统";
  ASSERT_TRUE(writeString(path_, "Configs", "HistOperTips", chinese));
  EXPECT_EQ(read("Configs", "HistOperTips"), chinese.substr(0, 500 * 3));
}

TEST_F(ProfileFile, Utf8TextRoundTrips) {
  ASSERT_TRUE(writeString(path_, "Configs", "HistOperTips", "描述统计 (Descriptive)"));
  ASSERT_TRUE(writeString(path_, "frmDescStat", "lblTitle", "ä € 𝄞"));
  EXPECT_EQ(read("Configs", "HistOperTips"), "描述统计 (Descriptive)");
  EXPECT_EQ(read("FRMDESCSTAT", "lblTitle"), "ä € 𝄞");
  // A byte-order mark at the start of a file is not part of the first line.
  writeRaw("\xEF\xBB\xBF[Configs]\nLang=2052\n");
  EXPECT_EQ(read("Configs", "Lang"), "2052");
}

TEST_F(ProfileFile, WriteCreatesFileSectionAndKey) {
  ASSERT_FALSE(fs::exists(path_));
  ASSERT_TRUE(writeString(path_, "Configs", "HistOper", "ShowfrmDescStat"));
  EXPECT_EQ(readRaw(), "[Configs]\nHistOper=ShowfrmDescStat\n");
  EXPECT_EQ(read("Configs", "HistOper"), "ShowfrmDescStat");
  ASSERT_TRUE(writeString(path_, "Configs", "TipLowerVer", "False"));
  ASSERT_TRUE(writeString(path_, "MDBSetting", "MDBPath", "/data/a.mdb"));
  EXPECT_EQ(readRaw(),
            "[Configs]\nHistOper=ShowfrmDescStat\nTipLowerVer=False\n"
            "[MDBSetting]\nMDBPath=/data/a.mdb\n");
}

TEST_F(ProfileFile, WriteKeepsEveryOtherLineInPlace) {
  writeRaw(
      "; settings of the add-in\r\n"
      "[Configs]\r\n"
      "Lang = 2052\r\n"
      "hisToper=old\r\n"
      "\r\n"
      "[MDBSetting]\r\n"
      "User=admin\r\n"
      "[Last]\r\n"
      "x=1");
  ASSERT_TRUE(writeString(path_, "configs", "HistOper", "ShowfrmSPCEWMA"));
  ASSERT_TRUE(writeString(path_, "Configs", "HistOperTips", "EWMA"));
  ASSERT_TRUE(writeString(path_, "Last", "y", "2"));
  EXPECT_EQ(readRaw(),
            "; settings of the add-in\r\n"
            "[Configs]\r\n"
            "Lang = 2052\r\n"
            "hisToper=ShowfrmSPCEWMA\r\n"
            "HistOperTips=EWMA\r\n"
            "\r\n"
            "[MDBSetting]\r\n"
            "User=admin\r\n"
            "[Last]\r\n"
            "x=1\r\n"
            "y=2\r\n");
}

TEST_F(ProfileFile, WriteFailuresAreReportedNotThrown) {
  EXPECT_FALSE(writeString(dir_ / "missing" / "Config.ini", "Configs", "Lang", "1033"));
  // A line break would split the value into a second, foreign line.
  EXPECT_FALSE(writeString(path_, "Configs", "Lang", "10\n[x]"));
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(ProfileFile, DeleteAndEnumerate) {
  writeRaw("[A]\nk1=1\nk2=2\n[B]\nk=3\n");
  EXPECT_EQ(sectionNames(path_), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(keyNames(path_, "a"), (std::vector<std::string>{"k1", "k2"}));
  ASSERT_TRUE(deleteKey(path_, "A", "K1"));
  ASSERT_TRUE(deleteSection(path_, "b"));
  EXPECT_EQ(readRaw(), "[A]\nk2=2\n");
  EXPECT_TRUE(deleteKey(dir_ / "none.ini", "A", "k"));
}

// Writers in several processes at once: each change is made on the file as the last writer
// left it, so every key of every writer is there at the end; and a reader meanwhile sees each
// writer's keys only grow (never a part of a file, never a change taken back).
TEST_F(ProfileFile, WritersInSeveralProcessesAtOnceLoseNothing) {
  constexpr int kWriters = 6;
  constexpr int kKeys = 20;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int k = 0; k < kKeys; ++k)
        ok = writeString(path_, "Writer" + std::to_string(w), "k" + std::to_string(k),
                         std::to_string(k)) &&
             ok;
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  std::vector<std::size_t> seen(kWriters, 0);
  std::size_t running = children.size();
  while (running > 0) {
    for (int w = 0; w < kWriters; ++w) {
      std::size_t now = keyNames(path_, "Writer" + std::to_string(w)).size();
      EXPECT_GE(now, seen[w]) << "writer " << w;
      seen[w] = std::max(seen[w], now);
    }
    for (pid_t& pid : children) {
      int status = 0;
      if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        pid = 0;
        --running;
      }
    }
  }
  for (int w = 0; w < kWriters; ++w)
    for (int k = 0; k < kKeys; ++k)
      EXPECT_EQ(read("Writer" + std::to_string(w), "k" + std::to_string(k)), std::to_string(k))
          << w;
  // Nothing is left beside the file but its lock.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".Config.ini.lock", "Config.ini"}));
}

// A file the user writes over defaults that ship read-only.
class UserProfileFile : public ProfileFile {
 protected:
  void SetUp() override {
    ProfileFile::SetUp();
    file_ = {dir_ / "home" / "TavoStat" / "Config.ini", path_};
  }
  std::string userText() {
    std::ifstream in(file_.user, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  UserProfile file_;
};

TEST_F(UserProfileFile, TheDefaultsAreReadUntilTheUserHasACopyStartedFromThem) {
  const std::string shipped = "; shipped\n[Configs]\nLang=2052\nHistOper=ShowfrmDescStat\n";
  writeRaw(shipped);
  EXPECT_EQ(readString(file_, "Configs", "Lang", "", 501), "2052");
  EXPECT_FALSE(fs::exists(file_.user.parent_path()));

  // The first change makes the user's folder and a copy of the defaults with the change.
  ASSERT_TRUE(writeString(file_, "Configs", "Lang", "1033"));
  EXPECT_EQ(userText(), "; shipped\n[Configs]\nLang=1033\nHistOper=ShowfrmDescStat\n");
  EXPECT_EQ(readString(file_, "Configs", "Lang", "", 501), "1033");
  // From then on the user's copy is the file: a key deleted there stays deleted.
  ASSERT_TRUE(deleteKey(file_, "Configs", "HistOper"));
  EXPECT_EQ(readString(file_, "Configs", "HistOper", "<none>", 501), "<none>");
  EXPECT_EQ(readRaw(), shipped);
}

TEST_F(UserProfileFile, WithoutDefaultsTheUsersFileStartsEmpty) {
  EXPECT_TRUE(deleteKey(file_, "Configs", "Lang"));  // nothing to delete: nothing made
  EXPECT_FALSE(fs::exists(file_.user.parent_path()));
  ASSERT_TRUE(writeString(file_, "Configs", "Lang", "2052"));
  EXPECT_EQ(userText(), "[Configs]\nLang=2052\n");
  EXPECT_FALSE(fs::exists(path_));
  // A user's folder that cannot be made is a failed write.
  std::ofstream(dir_ / "blocker") << "x";
  EXPECT_FALSE(
      writeString(UserProfile{dir_ / "blocker" / "Config.ini", path_}, "Configs", "Lang", "2052"));
}

}  // namespace profile_profile_test
}  // namespace platform::profile
