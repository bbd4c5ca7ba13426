# Every library comes from the system's packages (scripts/setup installs them); nothing is
# downloaded at build time.
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

if(FLIPCASE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(FLIPCASE_BENCH)
  find_package(benchmark REQUIRED)
endif()
