// A small program window for frame tests: the window base hosting one grid
// frame, with the grid initialisation every grid window adds on show.
#pragma once

#include "grid/frame/krgrid.h"
#include "windows/base/krform.h"

#include <QtWidgets/QVBoxLayout>

class TFrameHost : public TkrForm
{
public:
    TFrameHost(TkrWindowType Type, const QString& GridName)
    {
        SetCommonName(QStringLiteral("Test Window"));
        SetWindowType(Type);
        auto* Layout = new QVBoxLayout(ClientArea());
        Layout->setContentsMargins(0, 0, 0, 0);
        Frame = new TkrGrid(ClientArea(), GridName);
        Layout->addWidget(Frame);
        resize(900, 400);
    }

    void SetFormWidth(int Width) override
    {
        LastFormWidth = Width;
        TkrForm::SetFormWidth(Width);
    }

    TkrGrid* Frame = nullptr;
    int LastFormWidth = -1;

protected:
    void FormShow() override
    {
        TkrForm::FormShow();
        Frame->Initialise();
        Frame->ResetGridList();
    }
};
