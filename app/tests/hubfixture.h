// The program's hub over a new case file with one bill, installed as the
// program installs it (the application object, the current file, the
// engine's dialogs), for the tests of the hub's own commands and windows.
// The export engine writes through the test's writer and asks the test's
// template queries when the test sets them.
#pragma once

#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/uihub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "export/engine/viewerlaunch.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

class THubFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataClasses();
        FPreviousKarvell = InstallKarvellService(&App);
        FPreviousCurrent = InstallCurrent(&Cur);
        FPreviousExportUI = InstallExportUIService(&Hub);
        Hub.Install();
        Hub.SetKR(&App);
        Hub.CreateNewFile();
    }
    void TearDown() override
    {
        Hub.ExportEngine().SetFileWriter(nullptr);
        Hub.FreeHubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Hub.Uninstall();
        InstallExportUIService(FPreviousExportUI);
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPreviousCurrent);
        InstallKarvellService(FPreviousKarvell);
    }
    // The engine's file writer and template queries, for the rest of the
    // test.
    void UseExport(TExportFileWriter* Writer, TExportTemplateQueries* Queries)
    {
        Hub.ExportEngine().SetFileWriter(Writer);
        Hub.ExportEngine().SetTemplateQueries(Queries);
    }

    TScriptedPrompt Prompts;
    TKarvell App;
    TCurrent Cur;
    TUI Hub;

private:
    TKarvellService* FPreviousKarvell = nullptr;
    TCurrent* FPreviousCurrent = nullptr;
    TExportUIService* FPreviousExportUI = nullptr;
};
