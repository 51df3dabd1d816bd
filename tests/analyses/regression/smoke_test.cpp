/*
 * Puts sixteen pairs under their labels in columns A and B, runs the linear regression form on
 * them without settings, and prints its messages and cells A1 to O62; no value is compared.
 */
#include "analyses/regression/frmRegLinear.h"
#include "reg_fixture.h"

namespace {
using namespace reg_testing;
TEST_F(RegTest, Smoke) {
  column("A1", "y", {1, 3, 2, 5, 4, 6, 8, 7, 9, 12, 10, 11, 14, 13, 15, 17});
  column("B1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  auto form = run<Dorn_Regression::frmRegLinear>("A1:B17", {});
  for (auto& m : messages()) std::cout << "MSG " << m << "\n";
  for (int r = 1; r <= 62; ++r) {
    std::string line;
    for (char c = 'A'; c <= 'O'; ++c) {
      auto cell = data->range(std::string(1, c) + std::to_string(r));
      line += cell.text() + "|";
    }
    std::cout << r << ": " << line << "\n";
  }
}
}  // namespace
