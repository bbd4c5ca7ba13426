// The tables compiled into the program are the shipped text files, byte for byte, and they read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/Content.h"
#include "content/Tables.h"

namespace {

std::string FileText(const std::string& name) {
  std::ifstream file(std::string(FLIPCASE_TABLES_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(TablesTest, GivenTheShippedTables_WhenCompiledIn_ThenTheyAreTheFilesAndTheyRead) {
  EXPECT_EQ(LevelTableText(), FileText("levels.txt"));
  EXPECT_EQ(TypeOrderTableText(), FileText("type_order.txt"));
  const auto problem = FindTableProblem();
  EXPECT_FALSE(problem.has_value()) << *problem;
}

}  // namespace
