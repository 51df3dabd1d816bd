#include "core/settings.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/profile/profile.h"

namespace core_settings_test {

using namespace Dorn_Func;

class Settings : public core_testing::CoreTest {
 protected:
  void setKey(const std::string& key, const std::string& value) {
    ASSERT_TRUE(platform::profile::writeString(ConfigFile(), "Configs", key, value));
  }
};

TEST_F(Settings, MissingFileGivesDefaultsAndFirstWriteCreatesIt) {
  EXPECT_EQ(ReadLangSetting(), 1033);
  EXPECT_EQ(ReadHistOperSetting(), "");
  EXPECT_EQ(ReadHistOperTipsSetting(), "");
  EXPECT_FALSE(ReadTipLowerVerSetting());
  EXPECT_FALSE(std::filesystem::exists(folder / "user"));

  // The first write makes the user's folder and file; the add-in folder gets none.
  EXPECT_TRUE(WriteHistOperSetting("ShowfrmDescStat"));
  EXPECT_EQ(fileText("user/Config.ini"), "[Configs]\nHistOper=ShowfrmDescStat\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "Config.ini"));
  EXPECT_EQ(ReadHistOperSetting(), "ShowfrmDescStat");
  EXPECT_TRUE(WriteHistOperTipsSetting("描述统计"));
  EXPECT_EQ(ReadHistOperTipsSetting(), "描述统计");
}

TEST_F(Settings, LanguageKey) {
  struct Case {
    const char* stored;
    int lang;
  } cases[] = {
      {"2052", 2052}, {"  1033  ", 1033}, {"abc", 0},       {"1028", 1028},
      {"", 1033},     {"2052.5", 2052},   {"2053.5", 2054}, {"-12x", -12},
      {"99999999999", 1033},  // beyond 32 bits: the default
  };
  for (const auto& c : cases) {
    setKey("Lang", c.stored);
    EXPECT_EQ(ReadLangSetting(), c.lang) << c.stored;
  }
}

TEST_F(Settings, LanguageRulePicksChineseOnlyFor2052) {
  for (int lang : {0, 1033, 1028, 2052}) {
    UILanguage = lang;
    EXPECT_EQ(ByLang("确认", "OK"), lang == 2052 ? "确认" : "OK") << lang;
    EXPECT_EQ(ByLang(lang, 9.0, 8.0), lang == 2052 ? 9.0 : 8.0);
  }
}

TEST_F(Settings, TipLowerVerKey) {
  struct Case {
    const char* stored;
    bool value;
  } cases[] = {{"True", true}, {"TRUE", true}, {"true", true}, {"1", true},    {"-1", true},
               {"0", false},   {"False", false}, {"maybe", false}, {"", false}};
  for (const auto& c : cases) {
    setKey("TipLowerVer", c.stored);
    EXPECT_EQ(ReadTipLowerVerSetting(), c.value) << c.stored;
  }
  EXPECT_TRUE(WriteTipLowerVerSetting(false));
  EXPECT_EQ(platform::profile::readString(ConfigFile(), "Configs", "TipLowerVer", "", 501),
            "False");
  EXPECT_FALSE(ReadTipLowerVerSetting());
}

TEST_F(Settings, LongValueReadsBackAsItsFirst500Characters) {
  std::string value(600, 'x');
  value[499] = 'y';
  WriteHistOperTipsSetting(value);
  EXPECT_EQ(ReadHistOperTipsSetting(), value.substr(0, 500));
}

// The add-in folder's file holds the defaults: read until the user has a file of their own,
// which the first write starts from them; it is never written itself.
TEST_F(Settings, TheAddinFoldersFileIsTheDefaultsAndStaysAsItWas) {
  const std::string defaults = "; shipped\n[Configs]\nLang=2052\nHistOper=ShowfrmANOVAFactorOne\n";
  touch("Config.ini", defaults);
  EXPECT_EQ(ReadLangSetting(), 2052);
  EXPECT_EQ(ReadHistOperSetting(), "ShowfrmANOVAFactorOne");

  EXPECT_TRUE(WriteHistOperSetting("ShowfrmDescStat"));
  EXPECT_TRUE(WriteLangSetting(1033));
  EXPECT_EQ(fileText("user/Config.ini"),
            "; shipped\n[Configs]\nLang=1033\nHistOper=ShowfrmDescStat\n");
  EXPECT_EQ(ReadLangSetting(), 1033);
  EXPECT_EQ(fileText("Config.ini"), defaults);
}

// A file that cannot be written is reported by every writer, never taken for success.
TEST_F(Settings, UnwritableFolderIsReported) {
  touch("blocker");  // a file where the user's folder would be made
  UserPath = (folder / "blocker" / "TavoStat").string();
  EXPECT_FALSE(WriteHistOperSetting("ShowfrmDescStat"));
  EXPECT_FALSE(WriteHistOperTipsSetting("Descriptive Statistics"));
  EXPECT_FALSE(WriteTipLowerVerSetting(true));
  EXPECT_FALSE(WriteLangSetting(2052));
  EXPECT_EQ(ReadHistOperSetting(), "");
  EXPECT_TRUE(ui.records().empty());
}

}  // namespace core_settings_test
