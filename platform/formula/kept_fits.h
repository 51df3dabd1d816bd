#pragma once
// Least-squares fits of the regression functions kept across the cells of a sheet. TREND
// written in every row of a column over the same known_y's and known_x's fits the same data in
// every row: the fit is made once, kept under the two references, and each row predicts from
// it, until a cell of either reference changes or is recomputed. The evaluation context owns
// the kept fits and forgets those over a changed cell; a context without them (null) fits at
// every call.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/formula/functions/stat_kernels.h"
#include "platform/formula/reference.h"

namespace platform::formula {

namespace stat {

// The data of a regression as the functions lay it out (known_x's one column per variable,
// LOGEST's and GROWTH's y as logarithms), and its fit. `error`: the call's error when the data
// cannot be fitted.
struct KeptFit {
  std::vector<double> y;
  Matrix x;
  Matrix defaultNewX;  // where TREND and GROWTH predict without new_x's: x as the sheet holds it
  bool byRow = false;   // the variables are rows of the sheet's x
  bool single = false;  // one variable, of any shape
  std::optional<ErrorCode> error;
  std::optional<LinearFit> fit;
};

// Lays out and fits y on x (x null when omitted).
KeptFit prepareFit(const Matrix& y, const Matrix* x, bool constant, bool exponential);
// LINEST's (LOGEST's) block of a prepared fit, and TREND's (GROWTH's) values at `newX` (null:
// where the sheet holds x); the fit's error when it has one.
MatrixResult fitBlock(const KeptFit& k, bool constant, bool stats, bool exponential);
MatrixResult fitPrediction(const KeptFit& k, const Matrix* newX, bool exponential);

}  // namespace stat

class KeptFits {
 public:
  struct Key {
    std::vector<Area> y;
    std::vector<Area> x;  // empty when known_x's is omitted
    bool constant = true;
    bool exponential = false;
    bool operator==(const Key&) const = default;
  };

  // The fit kept under `key`, or null.
  std::shared_ptr<const stat::KeptFit> find(const Key& key) const;
  void keep(Key key, std::shared_ptr<const stat::KeptFit> fit);
  // Fits over any cell of `area` go.
  void forget(const Area& area);
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Key key;
    std::shared_ptr<const stat::KeptFit> fit;
  };
  // A report keeps a few; the oldest go past this many.
  static constexpr std::size_t kMaxEntries = 32;
  std::vector<Entry> entries_;
};

}  // namespace platform::formula
