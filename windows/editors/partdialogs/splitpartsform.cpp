/*
 * Asks for the date at which parts are split and whether start and end dates are set. The
 * constructor builds the controls; FormShow settles what depends on the moment of showing: the
 * explanation for the edition in use, the position on the screen and the focus. The text of the
 * date box is neither parsed nor checked here.
 */
#include "windows/editors/partdialogs/splitpartsform.h"

#include "core/framework/karvell.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

TSplitPartsForm::TSplitPartsForm(QWidget* Parent) : TkrModal(Parent)
{
    SetCommonName(QStringLiteral("Split Parts Window"));
    SetWindowType(wtSplitParts);
    setMinimumSize(520, 217);
    auto* Layout = new QVBoxLayout(ClientArea());
    FLabel1 = new QLabel(QStringLiteral("Please select the date at which you want this part to be split."), ClientArea());
    FLabel1->setObjectName(QStringLiteral("Label1"));
    QFont Bold = FLabel1->font();
    Bold.setBold(true);
    FLabel1->setFont(Bold);
    FDateBox = new QLineEdit(ClientArea());
    FDateBox->setObjectName(QStringLiteral("DateBox"));
    FAssignStartAndEndBox = new QCheckBox(QStringLiteral("Set Start and End Dates"), ClientArea());
    FAssignStartAndEndBox->setObjectName(QStringLiteral("AssignStartAndEndBox"));
    // FormShow leaves this tick alone, so a choice survives hiding and showing the same form
    // again.
    FAssignStartAndEndBox->setChecked(true);
    FLabel2 = new QLabel(ClientArea());
    FLabel2->setObjectName(QStringLiteral("Label2"));
    FLabel2->setWordWrap(true);
    Layout->addWidget(FLabel1);
    Layout->addWidget(FDateBox);
    Layout->addWidget(FAssignStartAndEndBox);
    Layout->addWidget(FLabel2, 1);
}

void TSplitPartsForm::FormShow()
{
    TkrModal::FormShow();
    // Chosen at each showing, so that the text follows the edition in use then and not the one at
    // construction.
    FLabel2->setText(
        Karvell->BudgetEdition()
            ? QStringLiteral("All dated work from (and including) this date will appear in the new part. Please note "
                             "that undated work will remain in the first part, except for undated attendances that "
                             "follow a dated attendance which will be kept together.")
            : QStringLiteral("All dated work from (and including) this date will appear in the new part. Please note "
                             "that undated work and routine telephone calls etc. will remain in the first part, "
                             "except for undated attendances that follow a dated attendance which will be kept "
                             "together."));
    // On an available area of 1920 by 1040, a form of 520 by 217 goes to 959 - 259 = 700 across
    // and 519 - 108 = 411 down.
    if (const QScreen* Screen = screen())
        move(Screen->availableGeometry().center() - rect().center());
    FDateBox->setFocus(Qt::OtherFocusReason);
}
