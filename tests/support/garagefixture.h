// A Garage on a fixture folder: the test writes design files into a temporary
// folder, the folder stands in for the program's own, and the window is loaded
// on the offscreen platform with a given screen size. Message boxes are
// answered with `answer` and recorded; ending the program is counted.
#pragma once

#include "app/programstate.h"
#include "mainwindow/garage.h"
#include "mekfixture.h"
#include "platform/fileops.h"
#include "platform/system.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

class GarageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char cwd[4096];
        savedCwd_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
        platform::setProgramFolder(folder.path().string());
        platform::setSystemMetric(platform::SM_CXFULLSCREEN, 1024);
        platform::setSystemMetric(platform::SM_CYFULLSCREEN, 740);
        platform::setEndProgramHandler([this] { ++ended; });
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
            boxes.push_back(r);
            return answer;
        });
        app::selectedfile.clear();
        app::scrwidth = app::scrheight = 0;
    }

    void TearDown() override
    {
        garage.reset();
        platform::setMessageBoxHandler({});
        platform::setEndProgramHandler({});
        platform::setProgramFolder({});
        platform::setSystemMetric(platform::SM_CXFULLSCREEN, -1);
        platform::setSystemMetric(platform::SM_CYFULLSCREEN, -1);
        [[maybe_unused]] int rc = ::chdir(savedCwd_.c_str());
    }

    // Writes a design named `file` whose mech name is `name`.
    void design(const std::string& file, const std::string& name = {})
    {
        mekfixture::writeDesign(folder / file, mekfixture::sample(name.empty() ? file : name));
    }
    void designs(const std::vector<std::string>& files)
    {
        for (const auto& f : files) design(f);
    }

    garage::Garage& load()
    {
        garage = std::make_unique<garage::Garage>();
        garage->Show();
        return *garage;
    }

    // Every file of the folder by its bytes (each fixture design's are its own).
    std::multiset<std::string> folderContents() const
    {
        std::multiset<std::string> out;
        for (const auto& f : folder.files()) {
            const auto b = mekfixture::readBytes(folder / f);
            out.insert({b.begin(), b.end()});
        }
        return out;
    }

    // The rows of a bay's list as plain strings.
    static std::vector<std::string> rows(const platform::ListBox& list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i).toStdString());
        return out;
    }

    TempFolder folder;
    std::unique_ptr<garage::Garage> garage;
    std::vector<platform::MessageBoxRequest> boxes;
    int answer = platform::vbNo;
    int ended = 0;

private:
    std::string savedCwd_;
};

}  // namespace testsupport
