// The program's hub with every window opener the program registers, for
// the tests that open windows as the program would; the windows left open
// are closed and the openers dropped at the end.
#pragma once

#include "app/programwindows.h"
#include "app/tests/hubfixture.h"
#include "windows/base/krform.h"

#include <QtWidgets/QApplication>

class TProgramWindowsFixture : public THubFixture
{
protected:
    void SetUp() override
    {
        THubFixture::SetUp();
        RegisterProgramWindows(Hub, Windows);
    }
    void TearDown() override
    {
        for (QWidget* W : QApplication::topLevelWidgets())
            if (qobject_cast<TkrForm*>(W))
                W->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (TkrWindowType Type : Hub.OpenerTypes())
            Hub.RegisterOpener(Type, nullptr);
        Hub.SetCertificateOpener(nullptr);
        THubFixture::TearDown();
    }
    TProgramWindows Windows;
};
