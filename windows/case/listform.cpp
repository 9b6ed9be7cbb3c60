/*
 * Runs a modal list window that shows texts or returns the position of the one picked. The two
 * static calls build the form on the stack, fill it and block in exec, so it is gone when they
 * return. FormShow puts back the caption and size they set, and a double-click takes the OK route
 * whose result Choose tests for.
 */
#include "windows/case/listform.h"

#include "core/framework/virtualkeys.h"
#include "core/framework/windowtypes.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

namespace {

// The caption the window has before a caller sets one.
const QString& DesignerCaption()
{
    // The constructor sets this text and FormShow compares with it, so both must use the same
    // string for an unset caption to be recognised.
    static const QString Caption = QStringLiteral("krListForm");
    return Caption;
}

} // namespace

TkrListForm::TkrListForm(QWidget* Parent) : TkrModal(Parent)
{
    setWindowTitle(DesignerCaption());
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(6, 6, 6, 0);
    FListBox = new QListWidget(ClientArea());
    FListBox->setObjectName(QStringLiteral("ListBox"));
    Layout->addWidget(FListBox);
    resize(400, 300);
    connect(FListBox, &QListWidget::itemDoubleClicked, this, [this] { RunButton(mrOk, &TkrModal::OKBtnClick); });
}

void TkrListForm::Add(const QString& Text)
{
    // Entries are data: a QListWidgetItem shows its text as plain text.
    FListBox->addItem(Text);
}

void TkrListForm::AddStrings(const QStringList& Texts)
{
    for (const QString& Text : Texts)
        Add(Text);
}

void TkrListForm::Clear()
{
    FListBox->clear();
}

int TkrListForm::Count() const
{
    return FListBox->count();
}

QStringList TkrListForm::Items() const
{
    QStringList Result;
    for (int i = 0; i < FListBox->count(); ++i)
        Result << FListBox->item(i)->text();
    return Result;
}

int TkrListForm::ItemIndex() const
{
    return FListBox->currentRow();
}

void TkrListForm::SetItemIndex(int Value)
{
    // Choose passes 0 even for an empty list; the test then leaves the current row at -1, which
    // Choose returns.
    if (Value >= 0 && Value < FListBox->count())
        FListBox->setCurrentRow(Value);
}

bool TkrListForm::FormShortCut(int& Key, int ShiftState)
{
    if (Key == kr::vkF1 && ShiftState == 0) {
        HelpBtnClick();
        return true;
    }
    return TkrModal::FormShortCut(Key, ShiftState);
}

void TkrListForm::FormShow()
{
    // Caption and size are read before the base call, which may change them, and put back after
    // it. An empty caption, or the constructor's own, leaves the title as the base set it.
    const QString Caption = windowTitle();
    const QSize Size = size();
    SetCommonName(QStringLiteral("List Window"));
    SetWindowType(wtList);
    TkrModal::FormShow();
    if (!Caption.isEmpty() && Caption != DesignerCaption())
        setWindowTitle(Caption);
    resize(Size);
    HelpBtn()->setVisible(!HelpTopic().isEmpty());
}

void TkrListForm::ShowList(const QString& Caption, const QStringList& Lines, int Width, int Height,
                           const QString& HelpTopic, QWidget* Parent)
{
    TkrListForm Form(Parent);
    Form.setWindowTitle(Caption);
    Form.resize(Width, Height);
    Form.SetHelpTopic(HelpTopic);
    Form.AddStrings(Lines);
    Form.exec();
}

int TkrListForm::Choose(const QString& Caption, const QStringList& Items, const QString& HelpTopic,
                        QWidget* Parent)
{
    // No size is set here, so the constructor's 400 by 300 applies.
    TkrListForm Form(Parent);
    Form.setWindowTitle(Caption);
    Form.SetHelpTopic(HelpTopic);
    Form.AddStrings(Items);
    Form.SetItemIndex(0);
    if (Form.exec() != mrOk)
        return -1;
    return Form.ItemIndex();
}
