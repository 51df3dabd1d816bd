#pragma once
// Element-wise work over a large array shared among the cores the process may run on: each
// element is computed as it would be alone, so the results do not depend on how the work was
// cut.

#include <sched.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace platform::formula {

// The pieces are at least this many elements.
inline constexpr std::size_t kPieceElements = std::size_t{1} << 16;

inline std::size_t usableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Runs piece(from, to) over consecutive pieces of [0, n), each at least `least` elements, on
// threads of their own but the first; true when every piece returned true. The first
// exception thrown is rethrown once every piece has ended.
template <typename F>
bool inPieces(std::size_t n, F&& piece, std::size_t least = kPieceElements) {
  const std::size_t pieces = std::min<std::size_t>({usableCores(), n / least, 16});
  if (pieces <= 1) return piece(std::size_t{0}, n);
  std::vector<char> fine(pieces, 1);
  std::vector<std::exception_ptr> failures(pieces);
  auto run = [&](std::size_t k) {
    try {
      fine[k] = piece(n * k / pieces, n * (k + 1) / pieces) ? 1 : 0;
    } catch (...) {
      failures[k] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  std::size_t started = 1;
  for (; started < pieces; ++started) {
    try {
      threads.emplace_back(run, started);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the rest are run here
    }
  }
  run(0);
  for (std::size_t k = started; k < pieces; ++k) run(k);
  for (auto& t : threads) t.join();
  for (const auto& f : failures)
    if (f) std::rethrow_exception(f);
  return std::all_of(fine.begin(), fine.end(), [](char c) { return c != 0; });
}

}  // namespace platform::formula
