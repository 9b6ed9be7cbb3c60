/*
 * Moves one text between a plain editor and the open file. UpdateControls brings the file's text
 * into the editor, and StorePad takes it back, called on focus loss, deactivation and Commit. The
 * document's modified flag decides whether anything goes back: typing or Clear sets it, and each
 * load or store drops it, so an edit is stored once.
 */
#include "windows/case/scratchpadform.h"

#include "hub/commandhub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "grid/frame/gridframeutil.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

TScratchPadForm::TScratchPadForm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* L = new QVBoxLayout(ClientArea());
    L->setContentsMargins(0, 0, 0, 0);
    FPad = new QPlainTextEdit(ClientArea());
    FPad->setObjectName(QStringLiteral("Pad"));
    FPad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FPad->installEventFilter(this);
    L->addWidget(FPad);
    FClearBtn = new QPushButton(QStringLiteral("Clear"), Panel1());
    FClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    static_cast<QBoxLayout*>(Panel1()->layout())->insertWidget(0, FClearBtn);
    connect(FClearBtn, &QPushButton::clicked, this, [this] { ClearBtnClick(); });
    connect(HelpBtn(), &QPushButton::clicked, FPad, [this] { FPad->setFocus(); });
    resize(400, 300);
}

void TScratchPadForm::showEvent(QShowEvent* Event)
{
    // The pad reads as the narrative does.
    FPad->setFont(kr::ToQFont(Karvell->Options().NarrativeFont()));
    SetCommonName(QStringLiteral("Scratch Pad"));
    TkrModeless::showEvent(Event);
    FPad->setFocus();
    FPad->moveCursor(QTextCursor::End);
}

void TScratchPadForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    const TFile* File = Current->MyFile();
    const QString Text = File ? File->ScratchPad() : QString();
    // An equal text is left alone, because setPlainText would reset the cursor and the undo
    // history at every refresh.
    if (FPad->toPlainText() != Text)
        FPad->setPlainText(Text);
    FPad->document()->setModified(false);
}

void TScratchPadForm::StorePad()
{
    // Only what the user typed: a refresh after an undo must not put the
    // old text back.
    if (!FPad->document()->isModified())
        return;
    // Dropped before the file is written, so a StorePad entered again during SetScratchPad would
    // return at once.
    FPad->document()->setModified(false);
    if (TFile* File = Current->MyFile())
        File->SetScratchPad(FPad->toPlainText());
}

void TScratchPadForm::PadExit()
{
    StorePad();
}

void TScratchPadForm::Commit()
{
    TkrModeless::Commit();
    StorePad();
}

void TScratchPadForm::FormDeactivate()
{
    TkrModeless::FormDeactivate();
    StorePad();
}

bool TScratchPadForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The filter only watches: the event still goes on to the editor, which needs it to end its
    // own focus state.
    if (Watched == FPad && Event->type() == QEvent::FocusOut)
        PadExit();
    return TkrModeless::eventFilter(Watched, Event);
}

void TScratchPadForm::ClearBtnClick()
{
    if (Prompt().Ask(QStringLiteral("Are you sure you want to clear the scratch pad?"), TPromptKind::Warning,
                     {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No) == TPromptAnswer::Yes) {
        FPad->clear();
        // clear() leaves the document unmodified, so without this StorePad would skip the emptied
        // pad and the next refresh would bring the old text back.
        FPad->document()->setModified(true);
    }
    FPad->setFocus();
}

void RegisterScratchPadWindow(TCommandHub& Hub, TScratchPadForm*& Slot)
{
    Hub.RegisterOpener(wtScratchPad, [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtScratchPad); });
}
