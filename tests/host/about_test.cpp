/*
 * Opens the about dialog through its command tag and checks its labels, the way its links react to
 * the pointer and the addresses they open. For one dispatch an Acting object takes the place of
 * ui_ as modal host, so that a lambda can read and drive the form while it is loaded. The lambda
 * copies what it sees into locals, and the test compares them once the dialog has closed. ui_ is
 * put back as modal host straight after the dispatch, because the Acting object lives no longer
 * than the test.
 */
#include <functional>
#include <string>

#include "host/dialogs.h"
#include "host/dispatch.h"
#include "host/frmOtherAbout.h"
#include "host_fixture.h"

namespace host_test {
namespace host_about_test {

using platform::forms::Control;
using platform::forms::Form;
using platform::ui::FormScript;
using platform::ui::FormStep;
using platform::ui::Record;

// A modal loop that lets a test act on the shown form, then closes it.
class Acting : public platform::forms::ModalHost {
 public:
  explicit Acting(std::function<void(Form&)> act) : act_(std::move(act)) {}
  void runModal(Form& form) override {
    act_(form);
    // The lambda may have unloaded the form already, so it is closed here just when it is still
    // loaded.
    if (form.isLoaded()) form.closeByUser();
  }

 private:
  std::function<void(Form&)> act_;
};

class AboutTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    start();
    openWorkbook();
  }
};

TEST_F(AboutTest, TheDispatcherShowsTheAboutBoxWithTheHostsVersion) {
  std::string version, addin, site;
  ui_.addFormScript({"frmOtherAbout", {{FormStep::Kind::Click, "cmdOK"}}});
  menuButton("ShowfrmOtherAbout")->execute();
  Form* about = TavoxStat::DialogObject("frmOtherAbout");
  // DialogObject still gives the form after cmdOK has unloaded it: the object outlives its
  // showing, and the second showing below relies on that.
  ASSERT_TRUE(about);
  EXPECT_FALSE(about->isLoaded());
  EXPECT_TRUE(ui_.problems().empty());
  EXPECT_EQ(readConfig("HistOper"), "ShowfrmOtherAbout");
  EXPECT_EQ(about->helpContextID(), 14003);

  Acting acting([&](Form& f) {
    version = f.control("lblVersion").caption();
    addin = f.control("lblAddInVersion").caption();
    site = f.control("lblSite").caption();
  });
  platform::forms::setModalHost(&acting);
  host_.version = "11.0";
  TavoxStat::DispatchCommand("ShowfrmOtherAbout");
  platform::forms::setModalHost(&ui_);
  EXPECT_EQ(TavoxStat::DialogObject("frmOtherAbout"), about);  // the same object
  EXPECT_EQ(version, "11.0");
  EXPECT_EQ(addin, "Tavo Statistics Add-in 1.0");
  EXPECT_EQ(site, "Supporting site: https://tavostat.example.org/");
}

TEST_F(AboutTest, LinksLightUpUntilThePointerCrossesTheDialogAndOpenTheirAddresses) {
  // Set before the dispatch, so that the captions read inside the lambda are the Chinese ones.
  Dorn_Func::UILanguage = 2052;
  // The two properties that tell a lit link from a resting one. The defaulted comparison lets
  // whole sequences be checked at once.
  struct Look {
    platform::forms::Colour colour;
    bool underline;
    bool operator==(const Look&) const = default;
  };
  auto look = [](Form& f, const char* name) {
    Control& c = f.control(name);
    return Look{c.foreColor(), c.font().underline};
  };
  std::vector<Look> seen;
  std::string caption, bbs;
  Acting acting([&](Form& f) {
    caption = f.caption();
    bbs = f.control("lblBbs").caption();
    EXPECT_FALSE(f.control("lblSite").font().underline);  // at rest: an ordinary label
    f.userMouseMove("lblSite");
    seen.push_back(look(f, "lblSite"));
    f.userMouseMove("cmdOK");  // another control: stays lit
    seen.push_back(look(f, "lblSite"));
    // A press gives the label 0xFF, and the next move over it brings back 0xFF0000 with the
    // underline kept.
    f.userMouseDown("lblBbs");
    seen.push_back(look(f, "lblBbs"));
    f.userMouseMove("lblBbs");
    seen.push_back(look(f, "lblBbs"));
    f.userMouseMove("Form");  // the dialog's own surface: every link rests
    seen.push_back(look(f, "lblSite"));
    seen.push_back(look(f, "lblBbs"));
    f.userClick("lblBbs");
    f.userClick("lblHalvo");
    EXPECT_TRUE(f.isLoaded());  // a link leaves the box open
  });
  platform::forms::setModalHost(&acting);
  TavoxStat::DispatchCommand("ShowfrmOtherAbout");
  platform::forms::setModalHost(&ui_);

  EXPECT_EQ(caption, "关于Tavo统计");
  EXPECT_EQ(bbs, "支持论坛：https://tavostat.example.org/forum/");
  // In the order of the push_back calls: lblSite lit, lblSite still lit with the pointer on cmdOK,
  // lblBbs pressed, lblBbs lit again, then both labels at rest.
  EXPECT_EQ(seen, (std::vector<Look>{{0xFF0000, true},
                                     {0xFF0000, true},
                                     {0xFF, true},
                                     {0xFF0000, true},
                                     {0, false},
                                     {0, false}}));
  auto links = recordsOf(Record::Kind::Link);
  // Two clicks give two records, so neither moving over a link nor pressing it opens an address by
  // itself.
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].text, "https://tavostat.example.org/forum/");
  EXPECT_EQ(links[1].text, "https://tavostat.example.org/about/");
}

}  // namespace host_about_test
}  // namespace host_test
