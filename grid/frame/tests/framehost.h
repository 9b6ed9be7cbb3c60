// A small program window for frame tests: it answers what a frame asks of
// its window and rebuilds its frames' lists on the reset message, as the
// window base does.
#pragma once

#include "app/hub/dispatch.h"
#include "core/casefile/windowoptions.h"
#include "grid/frame/gridframeowner.h"
#include "grid/frame/krgrid.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class TFrameHost : public QWidget, public TGridFrameOwner
{
public:
    explicit TFrameHost(TkrWindowType Type, const QString& GridName) : FType(Type)
    {
        Options.SetWindowName(QStringLiteral("Test Window"));
        auto* Layout = new QVBoxLayout(this);
        Frame = new TkrGrid(this, GridName);
        Layout->addWidget(Frame);
        resize(900, 400);
    }

    QWidget* OwnerWidget() override { return this; }
    TkrWindowType WindowType() const override { return FType; }
    QString WindowCaption() const override { return QStringLiteral("Fee Earners"); }
    TWindowOptions* FormSettings() override { return &Options; }
    int PixelsPerInch() const override { return Density; }
    bool CLS() const override { return FCLS; }
    bool IP() const override { return FIP; }
    void SetFormWidth(int Width) override { LastFormWidth = Width; }
    void SetActiveFrame(TkrGrid* F) override { Active = F; }

    // What the window base does on show.
    void Open()
    {
        Frame->ApplySettings();
        Frame->Initialise();
        Frame->ResetGridList();
        show();
    }
    // Delivers posted messages (the reset message among them).
    static void Deliver() { QCoreApplication::sendPostedEvents(); }

    TWindowOptions Options;
    TkrGrid* Frame = nullptr;
    TkrGrid* Active = nullptr;
    int Density = 96;
    int LastFormWidth = -1;
    int Resets = 0;
    bool FCLS = false;
    bool FIP = false;

protected:
    bool event(QEvent* E) override
    {
        if (TkrMessageEvent::MessageOf(E) == int(TkrMessage::ResetGridList)) {
            ++Resets;
            Frame->ResetGridList();
            return true;
        }
        return QWidget::event(E);
    }

private:
    TkrWindowType FType;
};
