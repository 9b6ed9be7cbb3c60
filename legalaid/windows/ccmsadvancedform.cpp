/*
 * Builds a small fixed-size modal dialog of four check boxes and ties two of them together. A
 * click on the omit box runs OmitFixedFeeBoxClick, which reads FIsAppeal, so that flag has to be
 * set before the user clicks.
 */
#include "legalaid/windows/ccmsadvancedform.h"

#include <QtGui/QFont>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

TCCMSAdvancedForm::TCCMSAdvancedForm(QWidget* Parent) : TkrModal(Parent)
{
    setObjectName(QStringLiteral("CCMSAdvancedForm"));
    setWindowTitle(QStringLiteral("CCMS Advanced Settings"));
    SetCommonName(QStringLiteral("CCMS Advanced Settings"));
    // There is no help file to open.
    HelpBtn()->hide();
    auto* Layout = new QVBoxLayout(ClientArea());
    auto* Heading = new QLabel(QStringLiteral("CCMS Advanced Settings"), ClientArea());
    Heading->setObjectName(QStringLiteral("HeadingLabel"));
    QFont Bold = Heading->font();
    Bold.setBold(true);
    Heading->setFont(Bold);
    Layout->addWidget(Heading);
    const auto Box = [this, Layout](const char* Name, const QString& Caption) {
        auto* B = new QCheckBox(Caption, ClientArea());
        B->setObjectName(QLatin1String(Name));
        Layout->addWidget(B);
        return B;
    };
    FSpecialEscapeBox = Box("SpecialEscapeBox", QStringLiteral("Fixed Fee is escaped for special reasons"));
    FOmitFixedFeeBox = Box("OmitFixedFeeBox", QStringLiteral("Omit Fixed Fee"));
    FOmitFixedFeeAttributesBox = Box("OmitFixedFeeAttributesBox", QStringLiteral("Omit Fixed Fee Attributes"));
    FBillForPreHCCFFBox = Box("BillForPreHCCFFBox", QStringLiteral("Claim Pre-HCC Costs as Fixed Fee"));
    Layout->addStretch(1);
    // Qt sends clicked for the user's clicks but not for setChecked, so filling the boxes from
    // code leaves the attributes box as it was.
    connect(FOmitFixedFeeBox, &QCheckBox::clicked, this, [this] { OmitFixedFeeBoxClick(); });
    setFixedSize(377, 209);
}

void TCCMSAdvancedForm::OmitFixedFeeBoxClick()
{
    const bool Omit = FOmitFixedFeeBox->isChecked();
    FOmitFixedFeeAttributesBox->setEnabled(Omit);
    // With the omit box ticked on an appeal, the attributes box is enabled but starts unticked,
    // and the user can still tick it.
    FOmitFixedFeeAttributesBox->setChecked(Omit && !FIsAppeal);
}
