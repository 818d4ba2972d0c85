#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_fixture.h"
#include "model/project_file.h"
#include "model/project.h"
#include "test_support.h"

namespace kalu::test {

// A project with the reference heat exchanger in slot 3, one whose roughness makes the friction
// factor fault in slot 7, and a named slot without surface in slot 9.
class BatchTool : public ::testing::Test {
protected:
    void SetUp() override {
        Project project = test::ReferenceProject(0);
        project.slots[3] = project.slots[1];
        project.slots[1] = {};
        project.materials[1] = {"Rauh", 50, -1};
        project.slots[7] = project.slots[3];
        project.slots[7].Tsbez = "Störung";
        project.slots[7].Material = 1;
        project.slots[9].Tsbez = "nur ein Name";
        UpdateSummary(project);
        path = dir.File("Fixture.dr");
        ASSERT_FALSE(WriteProject(project, path));
        expected = project;
    }

    test::ProgramRun Calc(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), path);
        return test::RunProgram("kalu32-calc", arguments);
    }

    test::TempDir dir;
    std::string path;
    Project expected;
};

}  // namespace kalu::test
