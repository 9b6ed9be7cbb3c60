/*
 * Asks which disbursements to mark by running a modal box with two radio buttons, OK and Cancel.
 * The constructor gives the radio buttons their ids and makes the two push buttons end the dialog
 * with mrOk or mrCancel. CanMarkAllDisbsAsAssessed runs the dialog and turns the checked id into
 * the caller's answer.
 */
#include "windows/base/markassessedform.h"

#include "windows/base/krform.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

TMarkAssessedForm::TMarkAssessedForm(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Mark as Assessed As Drawn"));
    setModal(true);
    auto* Layout = new QVBoxLayout(this);
    FMark = new QGroupBox(QStringLiteral("Mark"), this);
    FMark->setObjectName(QStringLiteral("Mark"));
    auto* MarkLayout = new QVBoxLayout(FMark);
    FChoices = new QButtonGroup(FMark);
    const QString Items[] = {QStringLiteral("All selected disbursements"),
                             QStringLiteral("Disbursements where the assessed amount has not been set")};
    for (int I = 0; I < 2; ++I) {
        auto* Radio = new QRadioButton(Items[I], FMark);
        // The loop index becomes the button's id, so the order of Items decides what checkedId()
        // returns; CanMarkAllDisbsAsAssessed relies on 0 being the first text.
        FChoices->addButton(Radio, I);
        MarkLayout->addWidget(Radio);
    }
    FChoices->button(0)->setChecked(true);
    Layout->addWidget(FMark);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    FOKBtn = new QPushButton(QStringLiteral("OK"), this);
    FOKBtn->setObjectName(QStringLiteral("OKBtn"));
    FOKBtn->setDefault(true);
    FCancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    FCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    Buttons->addWidget(FOKBtn);
    Buttons->addWidget(FCancelBtn);
    Layout->addLayout(Buttons);
    connect(FOKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FCancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

int CanMarkAllDisbsAsAssessed(QWidget* Parent)
{
    TMarkAssessedForm Form(Parent);
    const int Result = Form.exec();
    // Escape and the close box end a QDialog with Rejected, which is 0, while the Cancel button
    // gives mrCancel. Turning the one into the other lets callers test a single value for a
    // cancelled question.
    if (Result != mrOk)
        return Result == QDialog::Rejected ? mrCancel : Result;
    return Form.Choices()->checkedId() == 0 ? mrYes : mrNo;
}
