#include "windows/case/listform.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

TkrListForm::TkrListForm(QWidget* Parent) : QDialog(Parent)
{
    auto* Layout = new QVBoxLayout(this);
    FList = new QPlainTextEdit(this);
    FList->setReadOnly(true);
    FList->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The lines are data, never markup.
    FList->setUndoRedoEnabled(false);
    Layout->addWidget(FList);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(Buttons);
}

void TkrListForm::Add(const QString& Line)
{
    FList->appendPlainText(Line);
}

void TkrListForm::AddStrings(const QStringList& Lines)
{
    for (const QString& Line : Lines)
        Add(Line);
}

QStringList TkrListForm::Lines() const
{
    QStringList Result = FList->toPlainText().split(QLatin1Char('\n'));
    if (FList->document()->isEmpty())
        Result.clear();
    return Result;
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
