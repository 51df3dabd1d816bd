// samplegen FOLDER: writes the add-in's example workbooks into FOLDER.

#include <exception>
#include <iostream>

#include "tools/samplegen/lib/example_workbooks.h"

int main(int argc, char** argv) {
  // argc counts the program name too, so a single FOLDER gives 2.
  if (argc != 2) {
    std::cerr << "usage: samplegen FOLDER\n";
    // Status 2 marks wrong usage, distinct from 1 for a failed run.
    return 2;
  }
  try {
    auto files = samplegen::WriteExampleWorkbooks(argv[1]);
    // Reached only when nothing threw, so a failed run prints no count.
    std::cout << files.size() << " example workbooks written to " << argv[1] << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "samplegen: " << e.what() << "\n";
    return 1;
  }
}
