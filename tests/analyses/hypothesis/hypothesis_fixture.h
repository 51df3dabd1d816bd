#pragma once
// Two ways the family's tests drive a test dialog as a person does: in-process, on a host
// with one workbook whose sheet "Data" the test fills (the report, its names and charts read
// straight from the model), and through the headless runner on a .csv file, the report read
// back from the saved .xlsx.

#include "support/family_fixture.h"

namespace tests_testing {

class HypoTest : public test_support::FamilyTest {
 protected:
  HypoTest() : FamilyTest("tavo_hypo_") {}
};

class RunnerTest : public test_support::RunnerTest {
 protected:
  RunnerTest() : test_support::RunnerTest("tavo_hypo_cli_") {}
};

}  // namespace tests_testing
