// check_layering <repository root> <module table>: prints every layering fault of the tree and
// exits 1 when there is any (see layering.h for the rules).
#include <fstream>
#include <iostream>

#include "tests/layering/layering.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: check_layering <repository root> <module table>\n";
    return 2;
  }
  std::ifstream table(argv[2]);
  if (!table) {
    std::cerr << "check_layering: cannot read the module table " << argv[2] << "\n";
    return 2;
  }
  const auto faults = mh::layering::checkTree(argv[1], mh::layering::readModuleTable(table));
  for (const auto& fault : faults) std::cout << fault.what << "\n";
  if (faults.empty()) std::cout << "layering holds\n";
  return faults.empty() ? 0 : 1;
}
