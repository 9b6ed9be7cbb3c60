/*
 * Builds a window that is non-modal by default, adds Close and Help to its bottom panel, and
 * stores the edit in progress before it could be lost. UpdateControls, FormClose and
 * FormDeactivate call Commit before their base versions, so the base steps run after the active
 * control has been told to store its value. The Close button and Alt+Enter both end in
 * CloseBtnClick. The destructor runs the callback that CreateSingleInstance set, which empties the
 * caller's variable.
 */
#include "windows/base/krmodeless.h"

#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "windows/base/formframe.h"
#include "windows/base/formmessages.h"
#include "windows/base/formui.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

TkrModeless::TkrModeless(QWidget* Parent) : TkrForm(Parent)
{
    setModal(false);
    setWindowFlag(Qt::Window);
    // The cast is unchecked, so the base constructor must already have given Panel1 a box layout.
    auto* Panel = static_cast<QBoxLayout*>(Panel1()->layout());
    Panel->addStretch(1);
    FCloseBtn = new QPushButton(QStringLiteral("Close"), Panel1());
    FCloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    // Return on the focused button presses it.
    FCloseBtn->setAutoDefault(true);
    FHelpBtn = new QPushButton(QStringLiteral("Help"), Panel1());
    FHelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    FHelpBtn->setAutoDefault(true);
    Panel->addWidget(FCloseBtn);
    Panel->addWidget(FHelpBtn);
    Panel1()->show();
    // The lambdas call virtual methods, so an override in a derived class receives the click.
    connect(FCloseBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
    connect(FHelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

TkrModeless::~TkrModeless()
{
    // Empty for a window constructed directly instead of through CreateSingleInstance.
    if (FClearInstance)
        FClearInstance();
}

void TkrModeless::ShowAndBringForward()
{
    QWidget* Modal = QApplication::activeModalWidget();
    // A window that is already the modal one is left out, so a repeated call does not hide and
    // show it again.
    if (Modal && Modal != this && windowModality() == Qt::NonModal) {
        // Modality takes effect when a window is shown.
        hide();
        setWindowModality(Qt::ApplicationModal);
    }
    show();
    raise();
    activateWindow();
}

void TkrModeless::CloseBtnClick()
{
    close();
}

void TkrModeless::HelpBtnClick()
{
    FormUI->ShowHelp(FHelpTopic);
}

void TkrModeless::Commit()
{
    TkrForm::Commit();
    QWidget* Focus = QApplication::focusWidget();
    // The focus may sit in an inner child of the control, so the walk goes up to the nearest
    // parent that takes the notice and stops at the edge of this window.
    for (QWidget* W = Focus; W && W->window() == this; W = W->parentWidget())
        if (auto* Exit = dynamic_cast<TkrExitNotified*>(W)) {
            Exit->ControlExit();
            break;
        }
}

void TkrModeless::UpdateControls()
{
    Commit();
    TkrForm::UpdateControls();
}

void TkrModeless::FormClose()
{
    Commit();
    CleanUp();
    TkrForm::FormClose();
}

void TkrModeless::FormDeactivate()
{
    Commit();
    TkrForm::FormDeactivate();
}

bool TkrModeless::FormShortCut(int& Key, int ShiftState)
{
    if (Key == kr::vkReturn && (ShiftState & kr::ssAlt) && !(ShiftState & (kr::ssCtrl | kr::ssShift))) {
        for (TkrFormFrame* Frame : Frames())
            Frame->HideEditor();
        FCloseBtn->click();
        return true;
    }
    return TkrForm::FormShortCut(Key, ShiftState);
}
