// The eight-variable functions that the benchmarks time, read from bench/.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace mincard::testing {

// The columns of bench/eight_variable_functions.txt, in the order of the file.
inline std::vector<std::string> EightVariableFunctions() {
  std::ifstream file(MINCARD_EIGHT_VARIABLE_SET);
  std::vector<std::string> columns;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line[0] != '#') columns.push_back(line);
  }
  return columns;
}

}  // namespace mincard::testing
