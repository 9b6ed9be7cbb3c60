// What a grid frame needs of the program window it sits on.
//
// The frame finds its owning window by walking up its parent widgets to the
// first one that answers this interface; the window base implements it, and
// tests with a small window of their own. Without such a window the frame
// shows nothing and records window kind wtFiles.
#pragma once

#include "core/framework/windowtypes.h"

#include <QtCore/QString>

class QWidget;
class TkrGrid;
class TWindowOptions;

class TGridFrameOwner
{
public:
    virtual ~TGridFrameOwner() = default;

    // The window as a widget: messages for the window are posted to it.
    virtual QWidget* OwnerWidget() = 0;
    virtual TkrWindowType WindowType() const = 0;
    virtual QString WindowCaption() const = 0;
    // The window's stored options (its grid settings and density); null
    // while it has none.
    virtual TWindowOptions* FormSettings() = 0;
    // The density the window is laid out for now.
    virtual int PixelsPerInch() const = 0;
    // The window shows legal-aid work / inter partes work / Court of
    // Protection work.
    virtual bool CLS() const { return false; }
    virtual bool IP() const { return false; }
    virtual bool COP() const { return false; }
    // Fits the window's width to the grid's total column width.
    virtual void SetFormWidth(int GridWidth) { (void)GridWidth; }
    // The frame the user works in; the window makes it the hub's current
    // grid.
    virtual void SetActiveFrame(TkrGrid* Frame) { (void)Frame; }
};
